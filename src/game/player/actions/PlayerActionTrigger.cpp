/*
 * Keeps the listed actions apart from those that run: Init copies the list and passes the context
 * to each action, and Pull calls the copies in list order with the same subjects.
 */
#include "game/player/actions/PlayerActionTrigger.h"

#include "game/player/actions/BasePlayerAction.h"
#include "game/player/actions/IPlayerContext.h"

namespace Game::Character::CharacterController {

void PlayerActionTrigger::Init(Engine::Ref<IPlayerContext> context) {
    // Replaces the earlier copy, so a repeated Init does not double the actions.
    playerActions.assign(actions.begin(), actions.end());
    for (const auto& action : playerActions) action->Init(context);
}

void PlayerActionTrigger::Pull(const ActionSubjects& subjects) {
    for (const auto& action : playerActions) action->Act(subjects);
}

void PlayerActionTrigger::AddActions(const std::vector<Engine::Ref<BasePlayerAction>>& more) {
    // Added actions do not run until the next Init. The argument must not be this trigger's own
    // list, as insert may not read from the vector it grows.
    actions.insert(actions.end(), more.begin(), more.end());
}

}  // namespace Game::Character::CharacterController
