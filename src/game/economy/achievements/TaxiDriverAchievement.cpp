/*
 * Runs a countdown from 600 seconds while the player is in a taxi. Getting out or dying pauses it
 * without loss, and reaching zero completes the achievement. The saved counter holds elapsed
 * seconds, and loading turns it back into time left.
 */
#include "game/economy/achievements/TaxiDriverAchievement.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/rigs/VehicleSpecific.h"

using namespace Engine;
using Game::Vehicle::DrivableVehicle;

void TaxiDriverAchievement::Init() {
    timeLeft = StartTime;
    StartOver(StartTime);
}

void TaxiDriverAchievement::SaveAchiev() {
    // Only whole seconds left survive: 420.7 left is stored as 600 - 420 = 180 and comes back as
    // 420.
    achiveParams.achiveCounter = StartTime - Math::TruncateToInt(timeLeft);
    Achievement::SaveAchiev();
}

void TaxiDriverAchievement::LoadAchiev() {
    if (!ReadProgress()) Log::Info("Oops achiveParams");
    timeLeft = static_cast<float>(StartTime - achiveParams.achiveCounter);
}

void TaxiDriverAchievement::PlayerDeadEvent(DethType /*kind*/) {
    isTimerOn = false;
}

void TaxiDriverAchievement::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    if (vehicle->VehicleSpecificPrefab->Name == Game::Vehicle::VehicleList::Taxi) isTimerOn = true;
}

void TaxiDriverAchievement::GetOutVehicleEvent(Ref<DrivableVehicle> /*vehicle*/) {
    isTimerOn = false;
}

void TaxiDriverAchievement::AfterFrame() {
    if (!isTimerOn) return;
    timeLeft -= Time::Delta();
    if (timeLeft > 0) return;
    isTimerOn = false;
    AchievComplite();
}
