/*
 * Keeps two sets of triggers: the public list as it was filled in, and a private map with one
 * merged trigger per type, which is what a pull reaches.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "game/player/actions/PlayerActionTrigger.h"

namespace Game::Character::CharacterController {

class IPlayerContext;

/// Holds a body's triggers and pulls them by type.
class PlayerActionController : public Engine::Component {
public:
    // Read only during Init, so a later change needs another Init to take effect.
    std::vector<PlayerActionTrigger> triggers;

    void Init(Engine::Ref<IPlayerContext> context);
    void PullActionTrigger(PlayerActionTriggerTypes trigger, const ActionSubjects& subjects);

    void WhenAwake() override;

private:
    Engine::OrderedMap<PlayerActionTriggerTypes, PlayerActionTrigger> triggersMap;
};

}  // namespace Game::Character::CharacterController
