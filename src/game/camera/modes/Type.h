#pragma once

#include "engine/core/EnumNames.h"

namespace Game::Character::Modes {

/// The kinds of mode that the camera rig can hold, one of each.
enum class Type {
    ThirdPerson,
    ThirdPersonVehicle,
    RTS,
    RPG,
    LookAt,
    Orbit,
    Dead,
    FPS,
    Debug,
    None,
    Shop,
    Fly,
    ThirdPersonBig,
};
BOOST_DESCRIBE_ENUM(Type, ThirdPerson, ThirdPersonVehicle, RTS, RPG, LookAt, Orbit, Dead, FPS, Debug, None, Shop, Fly,
                    ThirdPersonBig)

}  // namespace Game::Character::Modes
