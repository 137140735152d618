#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "game/quests/tasks/DriveToPointTask.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Park a fitting vehicle at a place and get out.
class LeaveACarAtPointTask : public DriveToPointTask {
public:
    float Range = 0.0f;  ///< Metres from the point within which it counts.
    std::string AtPointDialog;

    void TaskStart() override;
    void PointReachedByVehicleEvent(Engine::Vec3 position, std::shared_ptr<BaseTask> task,
                                    Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    void GetOutVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;

private:
    static Engine::Routine ReturnVehicleToPool(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
};

}  // namespace Game::GlobalComponent::Qwest
