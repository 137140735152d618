/*
 * Merges the listed triggers into one per type, binds those to the body's context, and routes each
 * pull to the merged trigger of its type.
 */
#include "game/player/actions/PlayerActionController.h"

#include "game/player/actions/IPlayerContext.h"

namespace Game::Character::CharacterController {

void PlayerActionController::WhenAwake() {
    Init(GetComponent<IPlayerContext>());
}

void PlayerActionController::Init(Engine::Ref<IPlayerContext> context) {
    // Without this, a second Init would append the same actions again and run them twice.
    triggersMap.clear();
    for (const PlayerActionTrigger& trigger : triggers) {
        // Two triggers of one type with 2 and 3 actions end up as a single entry with 5, in list
        // order.
        PlayerActionTrigger& merged = triggersMap[trigger.GetType()];
        merged.triggerType = trigger.GetType();
        merged.AddActions(trigger.GetActions());
    }
    // Must follow the merging, because a trigger's Init copies its action list as it stands.
    for (const auto& entry : triggersMap) triggersMap.at(entry.first).Init(context);
}

void PlayerActionController::PullActionTrigger(PlayerActionTriggerTypes trigger, const ActionSubjects& subjects) {
    if (auto* found = Engine::Lookup(triggersMap, trigger)) found->Pull(subjects);
}

}  // namespace Game::Character::CharacterController
