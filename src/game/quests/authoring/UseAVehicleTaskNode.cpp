/*
 * Builds a vehicle check task from the node's marks and a spawn place for the car.
 */
#include "game/quests/authoring/UseAVehicleTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/CheckAVehicleTast.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> UseAVehicleTaskNode::ToPo() {
    const auto task = NewTask<CheckAVehicleTast>();
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    // PositionOf falls back to the node's own place, so the spawn point gets a value either way.
    task->carSpawnPoint = PositionOf(carSpawnPointPosition);
    return task;
}

}  // namespace Game::GlobalComponent::Qwest
