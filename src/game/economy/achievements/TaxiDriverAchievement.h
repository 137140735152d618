/*
 * Declares the taxi timer, whose remaining time lives in timeLeft and is turned into the shared
 * counter when saving.
 */
#pragma once

#include "game/economy/achievements/Achievement.h"

namespace Game::Vehicle {
class DrivableVehicle;
}

/// Earned by time at the wheel of a taxi.
class TaxiDriverAchievement : public Achievement {
public:
    static constexpr int StartTime = 600;  ///< Seconds.

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void PlayerDeadEvent(DethType kind) override;
    void GetIntoVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    void GetOutVehicleEvent(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;

    void AfterFrame() override;

private:
    // Counts down from StartTime while the timer is on; achiveCounter is brought into line with it
    // in SaveAchiev.
    float timeLeft = 0.0f;
    bool isTimerOn = false;
};
