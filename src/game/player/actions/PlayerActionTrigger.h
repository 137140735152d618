/*
 * Pairs a trigger type with two action lists: a public one that AddActions extends and GetActions
 * returns, and a private one that Init fills and Pull runs.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/player/actions/IPlayerActionTrigger.h"

namespace Game::Character::CharacterController {

class BasePlayerAction;
class IPlayerAction;
class IPlayerContext;

/// A trigger whose actions are listed in a body's template.
class PlayerActionTrigger : public IPlayerActionTrigger {
public:
    // A default-made trigger starts with this value, so the controller sets the type itself on its
    // merged entries.
    PlayerActionTriggerTypes triggerType = PlayerActionTriggerTypes::Default;
    std::vector<Engine::Ref<BasePlayerAction>> actions;

    PlayerActionTriggerTypes GetType() const override { return triggerType; }
    void Init(Engine::Ref<IPlayerContext> context) override;
    void Pull(const ActionSubjects& subjects) override;
    void AddActions(const std::vector<Engine::Ref<BasePlayerAction>>& more) override;
    const std::vector<Engine::Ref<BasePlayerAction>>& GetActions() const override { return actions; }

private:
    // Empty until Init, so an earlier Pull does nothing. Running an action needs no more than the
    // IPlayerAction interface.
    std::vector<Engine::Ref<IPlayerAction>> playerActions;
};

}  // namespace Game::Character::CharacterController
