/*
 * Completes at the first vehicle drawing event whose vehicle is a DrivableTank.
 */
#include "game/economy/achievements/DrownTankAchievement.h"

#include "game/vehicles/kinds/DrivableTank.h"

void DrownTankAchievement::VehicleDrawingEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    if (vehicle.Is<Game::Vehicle::DrivableTank>()) AchievComplite();
}
