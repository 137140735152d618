/*
 * Counts its own starts and sends the quest back to ReturnTask until there are enough: with
 * TaskChecksCount at 3, two starts loop back and the third moves on.
 */
#include "game/quests/tasks/CounterTask.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/Qwest.h"

namespace Game::GlobalComponent::Qwest {

void CounterTask::Init(std::shared_ptr<Qwest> qwest) {
    BaseTask::Init(std::move(qwest));
    // Reset here and not in TaskStart(), which runs once per round and would wipe the count.
    checkedCount = 0;
}

void CounterTask::TaskStart() {
    if (++checkedCount >= TaskChecksCount) return MoveOn();
    BaseTask::TaskStart();
    CurrentQwest.lock()->MoveToTask(ReturnTask.lock());
}

}  // namespace Game::GlobalComponent::Qwest
