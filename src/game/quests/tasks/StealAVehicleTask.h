/*
 * Declares the task of entering a vehicle that fits both a model and a type; one private condition
 * serves the search filter and the entry event alike.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/hub/BaseTask.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/rigs/VehicleList.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::GlobalComponent::Qwest {

/// Get into any fitting vehicle.
class StealAVehicleTask : public BaseTask {
public:
    // VehicleList::None accepts every model.
    Game::Vehicle::VehicleList SpecificVehicleName{};
    // VehicleType::Any accepts every type.
    Game::Vehicle::VehicleType VehicleType{};
    int countVisualMarks = 0;
    std::string markVisualType;

    void TaskStart() override;
    void GetIntoVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using BaseTask::Finished;
    void Finished(bool onSucces) override;

private:
    bool CheckCondition(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) const;

    // Created in TaskStart and destroyed in Finished.
    Engine::Ref<Engine::SceneObject> searchGo;
};

}  // namespace Game::GlobalComponent::Qwest
