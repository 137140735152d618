/*
 * Sets the contract for a group of actions bound to one trigger type: AddActions collects them,
 * Init gives them their context and Pull runs them.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/player/actions/IPlayerAction.h"
#include "game/player/actions/PlayerActionTriggerTypes.h"

namespace Game::Character::CharacterController {

class BasePlayerAction;
class IPlayerContext;

/// Runs a list of player actions at one kind of moment.
class IPlayerActionTrigger {
public:
    virtual ~IPlayerActionTrigger() = default;
    virtual PlayerActionTriggerTypes GetType() const = 0;
    virtual void Init(Engine::Ref<IPlayerContext> context) = 0;
    virtual void Pull(const ActionSubjects& subjects) = 0;
    virtual void AddActions(const std::vector<Engine::Ref<BasePlayerAction>>& more) = 0;
    // Returns a reference, not a copy, so iterators into it may go stale when AddActions grows the
    // list.
    virtual const std::vector<Engine::Ref<BasePlayerAction>>& GetActions() const = 0;
};

}  // namespace Game::Character::CharacterController
