/*
 * Declares the driving nodes, whose common settings live in the base node and are written to a
 * task by one shared helper.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/authoring/TaskNode.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/rigs/VehicleList.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;
class DriveToPointTask;

/// Builds a DriveToPointTask.
class DriveToPointTaskNode : public TaskNode {
public:
    Game::Vehicle::VehicleList VehicleName{};
    Game::Vehicle::VehicleType VehicleType = Game::Vehicle::VehicleType ::Any;
    float PointRadius = 2.0f;  ///< Metres.
    Engine::Ref<Engine::SceneObject> PointPosition;

    std::shared_ptr<BaseTask> ToPo() override;

protected:
    // Subclasses create their own task, set its extra fields and pass it through here, so a new
    // common setting needs copying in one place only.
    std::shared_ptr<BaseTask> WithPoint(std::shared_ptr<DriveToPointTask> task) const;
};

/// Builds a DriveToPointBuyCarTask.
class DriveToPointTaskNodeBuyItem : public DriveToPointTaskNode {
public:
    // Inherits all settings and changes only the class of the task made.
    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
