#pragma once

#include "engine/animation/StateBehaviour.h"

namespace Game::Enemy {

/// Clears the animator's "ForceGet" as the clip of being pulled from a vehicle ends.
class ForceGetOutReset : public Engine::StateBehaviour {
public:
    void WhenGroupEnters(Engine::Ref<Engine::Animator> /*animator*/) override { reseted = false; }
    void WhileInState(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;

private:
    bool reseted = false;
};

}  // namespace Game::Enemy
