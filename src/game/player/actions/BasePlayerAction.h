#pragma once

#include "engine/core/Component.h"
#include "game/player/actions/IPlayerAction.h"

namespace Game::Character::CharacterController {

class IPlayerContext;

/// The base of player actions that live on a scene object.
class BasePlayerAction : public Engine::Component, public IPlayerAction {
public:
    void Init(Engine::Ref<IPlayerContext> playerContext) override { context = playerContext; }
    void Act(const ActionSubjects&) override {}

protected:
    Engine::Ref<IPlayerContext> context;
};

}  // namespace Game::Character::CharacterController
