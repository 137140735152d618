/*
 * Plays the state's own clip where the animated object stands, or nothing without a manager.
 */
#include "game/foundation/audio/PlaySoundOnAnimation.h"

#include "engine/animation/Animator.h"
#include "game/foundation/audio/PointSoundManager.h"

namespace Game::GlobalComponent {

void PlaySoundOnAnimation::WhenStateEnters(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& /*state*/) {
    if (const auto sounds = PointSoundManager::Instance()) {
        // A null template selects the manager's pointSound.
        sounds->PlayCustomClipAtPoint(animator->Object().Position(), sound, nullptr);
    }
}

}  // namespace Game::GlobalComponent
