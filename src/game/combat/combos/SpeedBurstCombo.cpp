/*
 * Scales the ground, air and climbing speeds from the values saved at start, so stacks do not
 * compound, and a factor of 1 brings those values back.
 */
#include "game/combat/combos/SpeedBurstCombo.h"

#include "game/player/body/AnimationController.h"
#include "game/player/body/PlayerManager.h"

using namespace Engine;

void SpeedBurstCombo::WhenStarted() {
    BaseComboEffect::WhenStarted();
    animationController = Game::Character::CharacterController::PlayerManager::Instance()->AnimationController;
    originalSpeedMults = animationController->SpeedMults();
    originalAirSpeed = animationController->airSpeed;
    originalClimbeSpeed = animationController->ClimbingSpeed;
}

void SpeedBurstCombo::AddStackEffect() {
    // Three stacks at 10 percent give 1 + 3 * 10 / 100 = 1.3 times the saved speeds, not 1.1
    // cubed.
    ScaleSpeeds(1 + static_cast<float>(currStacks) * SpeedPercentPerStack / 100);
}

void SpeedBurstCombo::ClearStacksEffects() {
    ScaleSpeeds(1);
}

void SpeedBurstCombo::ScaleSpeeds(float factor) {
    if (!animationController) return;
    animationController->SetSpeedMults(originalSpeedMults * factor);
    animationController->airSpeed = originalAirSpeed * factor;
    animationController->ClimbingSpeed = originalClimbeSpeed * factor;
}
