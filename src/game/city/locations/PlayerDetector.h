#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Code::Game::Character::CharacterController {

/// Reports the player stepping into its trigger.
class PlayerDetector : public Engine::Component {
public:
    Engine::Event<> onCharacterEnter;

    static bool IsPlayer(Engine::Ref<Engine::Collider> collider);

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Code::Game::Character::CharacterController
