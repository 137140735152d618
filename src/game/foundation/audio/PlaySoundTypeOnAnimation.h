#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/foundation/audio/TypeOfSound.h"

/// Plays a kind of sound as an animation state is entered.
class PlaySoundTypeOnAnimation : public Engine::StateBehaviour {
public:
    Game::GlobalComponent::TypeOfSound soundType{};

    void WhenStateEnters(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;
};
