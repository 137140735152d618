/*
 * Asks the point sound manager for a clip of the set kind at the animated object's position, and
 * does nothing without a manager.
 */
#include "game/foundation/audio/PlaySoundTypeOnAnimation.h"

#include "engine/animation/Animator.h"
#include "game/foundation/audio/PointSoundManager.h"

void PlaySoundTypeOnAnimation::WhenStateEnters(Engine::Ref<Engine::Animator> animator,
                                               const Engine::StateInfo& /*state*/) {
    if (const auto sounds = Game::GlobalComponent::PointSoundManager::Instance()) {
        sounds->PlaySoundAtPoint(animator->Object().Position(), soundType);
    }
}
