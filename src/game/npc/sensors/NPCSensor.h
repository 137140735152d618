#pragma once

#include "engine/core/Component.h"

namespace Game::Enemy {
class SmartHumanoidController;
}  // namespace Game::Enemy

namespace Game::Character {

/// The sight of a fighter: reports who enters and leaves its trigger.
class NPCSensor : public Engine::Component {
public:
    bool DebugLog = false;
    Engine::Ref<Enemy::SmartHumanoidController> SmartNpcController;
};

}  // namespace Game::Character
