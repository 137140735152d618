#pragma once

#include "engine/Forward.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent {

/// Plays a clip as an animation state is entered.
class PlaySoundOnAnimation : public Engine::StateBehaviour {
public:
    Engine::Ref<Engine::AudioClip> sound;

    void WhenStateEnters(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;
};

}  // namespace Game::GlobalComponent
