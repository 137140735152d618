/*
 * Variant of the point task that advances through the purchase quest itself, naming the next task,
 * instead of using MoveOn.
 */
#include "game/quests/tasks/ReachPointTaskBuyTask.h"

#include "game/quests/hub/QuestForBuyItem.h"
#include "game/quests/tasks/ReachPointTask.h"

namespace Game::GlobalComponent::Qwest {

void ReachPointTaskBuyTask::TaskStart() {
    // Set before the base start places the marker, since Advance needs it.
    CurrentQwestBuy = QuestForBuyItem::Of(CurrentQwest.lock());
    ReachPointTask::TaskStart();
}

void ReachPointTaskBuyTask::Advance() {
    CurrentQwestBuy.lock()->MoveToTask(NextTask.lock());
}

}  // namespace Game::GlobalComponent::Qwest
