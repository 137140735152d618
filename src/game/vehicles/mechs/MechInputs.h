#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace Game::Mech {

/// What the pilot asks of a mech in one step.
struct MechInputs {
    Engine::Vec3 camMove;
    Engine::Vec2 move;
    Engine::Vec3 lookPos;
    bool right90 = false;
    bool left90 = false;
    bool rotate180 = false;
    bool fire = false;
};

}  // namespace Game::Mech
