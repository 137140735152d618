/*
 * Declares a one-step achievement: with no Init override it starts with target 0 and counts
 * nothing.
 */
#pragma once

#include "game/economy/achievements/Achievement.h"

namespace Game::Vehicle {
class DrivableVehicle;
}

/// Earned by sinking a tank.
class DrownTankAchievement : public Achievement {
public:
    void VehicleDrawingEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
};
