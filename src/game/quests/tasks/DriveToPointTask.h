/*
 * Declares a task that ends at a point reached in a vehicle, with hooks for tasks built on it.
 * LeaveACarAtPointTask takes the point, the wanted model, PlacePoint and CheckCondition from here,
 * but replaces the start, arrival and exit events, so that arriving alone does not finish it.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/economy/achievements/DethType.h"
#include "game/quests/hub/BaseTask.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/rigs/VehicleList.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::GlobalComponent::Qwest {

class QwestVehiclePoint;

/// Drive a fitting vehicle to a place.
class DriveToPointTask : public BaseTask {
public:
    Engine::Vec3 PointPosition;
    Game::Vehicle::VehicleList SpecificVehicleName{};
    float PointRadius = 0.0f;  ///< Metres.
    Game::Vehicle::VehicleType VehicleType{};

    void TaskStart() override;
    void PlayerDeadEvent(DethType i) override;
    void PointReachedByVehicleEvent(Engine::Vec3 position, std::shared_ptr<BaseTask> task,
                                    Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    void GetOutVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using BaseTask::Finished;
    // Declared alone, this override would hide any other Finished of the base; the using line
    // keeps them callable.
    void Finished(bool onSucces) override;

protected:
    /// Moves the quest on once the point is reached.
    virtual void Advance();
    bool CheckCondition(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) const;
    void PlacePoint();

    Engine::Ref<QwestVehiclePoint> point;
};

}  // namespace Game::GlobalComponent::Qwest
