/*
 * Adapts the drive task to a purchase quest by moving on through that quest's own reference.
 */
#include "game/quests/tasks/DriveToPointBuyCarTask.h"

#include "game/quests/hub/QuestForBuyItem.h"
#include "game/quests/tasks/DriveToPointTask.h"

namespace Game::GlobalComponent::Qwest {

void DriveToPointBuyCarTask::TaskStart() {
    // Set before the base start, so Advance() has it once the point is placed.
    CurrentQwestBuy = QuestForBuyItem::Of(CurrentQwest.lock());
    DriveToPointTask::TaskStart();
}

void DriveToPointBuyCarTask::Advance() {
    CurrentQwestBuy.lock()->MoveToTask(NextTask.lock());
}

}  // namespace Game::GlobalComponent::Qwest
