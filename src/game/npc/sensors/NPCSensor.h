#pragma once

#include "engine/Forward.h"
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

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
    void WhenTriggerExits(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Game::Character
