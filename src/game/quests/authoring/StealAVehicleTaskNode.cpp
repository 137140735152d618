/*
 * Builds a vehicle theft task by copying the node's choice of vehicle and its marks onto a task
 * that NewTask has already given the shared settings.
 */
#include "game/quests/authoring/StealAVehicleTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/StealAVehicleTask.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> StealAVehicleTaskNode::ToPo() {
    const auto task = NewTask<StealAVehicleTask>();
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = this->VehicleType;
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    return task;
}

}  // namespace Game::GlobalComponent::Qwest
