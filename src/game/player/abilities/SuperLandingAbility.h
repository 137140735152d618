#pragma once

#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class AnimationController;
}

namespace Game::Character::CharacterController::Abilities {

/// Switches the hero's landing from great heights on and off.
class SuperLandingAbility {
public:
    static bool IsEnabled() { return isEnabled; }
    static void SetEnabled(bool enabled, Engine::Ref<AnimationController> controller);
    static void RunAbility(bool enabled, Engine::Ref<AnimationController> controller);

private:
    static inline bool isEnabled = false;
};

}  // namespace Game::Character::CharacterController::Abilities
