/*
 * Declares a task that finds its wanted model at run time from the offered car, so the settings
 * cover only the marks and the spawn point.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/quests/hub/BaseTask.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::GlobalComponent::Qwest {

/// Get into the car that a spontaneous quest offers.
class CheckAVehicleTast : public BaseTask {
public:
    int countVisualMarks = 0;
    std::string markVisualType;
    Engine::Vec3 carSpawnPoint;

    void TaskStart() override;
    void GetIntoVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using BaseTask::Finished;
    void Finished(bool onSucces) override;

private:
    bool CheckCondition(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);

    // Model name of the offered car, set in TaskStart() before any comparison.
    std::string questVehicleFromTaskname;
    // Model name of the vehicle last tested; overwritten by every check, including those of the
    // search.
    std::string neededVehicleName;
    Engine::Ref<Engine::SceneObject> searchGo;
};

}  // namespace Game::GlobalComponent::Qwest
