#pragma once

#include <vector>

#include "game/economy/achievements/Achievement.h"

namespace Game::Vehicle {
class DrivableVehicle;
enum class VehicleList;
}  // namespace Game::Vehicle

/// Earned by getting into every model of a list.
class CarThiefAchievement : public Achievement {
public:
    std::vector<Game::Vehicle::VehicleList> vehicleList;  ///< The whole list, noted by `Init`.
    std::vector<Game::Vehicle::VehicleList> carsYouNeed;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
};
