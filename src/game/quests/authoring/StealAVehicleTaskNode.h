/*
 * Scene node that says which vehicle a theft task is about and which marks go with it.
 */
#pragma once

#include <memory>
#include <string>

#include "game/quests/authoring/TaskNode.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/rigs/VehicleList.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Builds a StealAVehicleTask.
class StealAVehicleTaskNode : public TaskNode {
public:
    Game::Vehicle::VehicleList VehicleName{};
    // Stays Any unless the scene sets it, and goes to the task unchanged, beside VehicleName.
    Game::Vehicle::VehicleType VehicleType = Game::Vehicle::VehicleType ::Any;
    int MarksCount = 0;
    std::string MarksType;

    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
