#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace Game::Mission {

/// A place and a facing.
struct MissionPoint {
    Engine::Vec3 position;
    Engine::Quat rotation;
};

}  // namespace Game::Mission
