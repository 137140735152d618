#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "game/combat/combos/BaseComboEffect.h"

namespace Game::Character::CharacterController {
class AnimationController;
}  // namespace Game::Character::CharacterController

/// Speeds the hero up with each stack: on foot, in the air and climbing.
class SpeedBurstCombo : public ComboManager::BaseComboEffect {
public:
    float SpeedPercentPerStack = 10.0f;

    void WhenStarted() override;

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    void ScaleSpeeds(float factor);

    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;
    Engine::Vec2 originalSpeedMults;
    float originalAirSpeed = 0.0f;
    float originalClimbeSpeed = 0.0f;
};
