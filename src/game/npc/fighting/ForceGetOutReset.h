#pragma once

#include "engine/animation/StateBehaviour.h"

namespace Game::Enemy {

/// Clears the animator's "ForceGet" as the clip of being pulled from a vehicle ends.
class ForceGetOutReset : public Engine::StateBehaviour {
protected:
    bool reseted = false;
};

}  // namespace Game::Enemy
