#pragma once

#include "engine/core/EnumNames.h"

namespace Game::GlobalComponent {

/// A set of controls. The HUD's touch panel and the camera both follow the current one.
enum class ControlsType {
    None,
    Any,
    Character,
    OnFoot,
    OnFly,
    Car,
    Tank,
    Moto,
    Bike,
    Boat,
    Copter,
    Aircraft,
    Mech,
    CharacterIndoor,
};
BOOST_DESCRIBE_ENUM(ControlsType, None, Any, Character, OnFoot, OnFly, Car, Tank, Moto, Bike, Boat, Copter, Aircraft,
                    Mech, CharacterIndoor)

}  // namespace Game::GlobalComponent
