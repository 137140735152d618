/*
 * Makes the driving tasks of two node kinds, which differ only in the task class they create.
 */
#include "game/quests/authoring/DriveToPointTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/DriveToPointBuyCarTask.h"
#include "game/quests/tasks/DriveToPointTask.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> DriveToPointTaskNode::ToPo() {
    return WithPoint(NewTask<DriveToPointTask>());
}

// Accepts a task of any class derived from DriveToPointTask and returns the same object, filled
// in.
std::shared_ptr<BaseTask> DriveToPointTaskNode::WithPoint(std::shared_ptr<DriveToPointTask> task) const {
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = this->VehicleType;
    task->PointRadius = PointRadius;
    // The scene object is reduced to its position here, so the task is given a point and not the
    // object.
    task->PointPosition = PositionOf(PointPosition);
    return task;
}

std::shared_ptr<BaseTask> DriveToPointTaskNodeBuyItem::ToPo() {
    return WithPoint(NewTask<DriveToPointBuyCarTask>());
}

}  // namespace Game::GlobalComponent::Qwest
