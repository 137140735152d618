#pragma once

#include "engine/core/Component.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Tools {

/// Hurts or knocks down an entity on request.
class TestsHelper : public Engine::Component {
public:
    Engine::Ref<Game::Character::CharacterController::HitEntity> CurrentHitEntity;
    float dmg = 100.0f;
    bool CanWakeUp = true;

    void SetDamage();
    void ChangeOnRagdoll();
    void HelpfulAds() {}

    void WhenAwake() override;
};

}  // namespace Game::Tools
