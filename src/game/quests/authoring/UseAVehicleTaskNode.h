/*
 * Scene node that carries the marks and the car's spawn place for a vehicle check task.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/authoring/TaskNode.h"
#include "game/vehicles/VehicleType.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Builds a CheckAVehicleTast.
class UseAVehicleTaskNode : public TaskNode {
public:
    Game::Vehicle::VehicleType VehicleType = Game::Vehicle::VehicleType ::Any;
    int MarksCount = 0;
    std::string MarksType;
    // Optional; its position is taken when ToPo runs, so later movement does not reach the task.
    Engine::Ref<Engine::SceneObject> carSpawnPointPosition;

    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
