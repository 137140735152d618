/*
 * Tracks the models still to be entered in carsYouNeed, which shrinks as the player gets into them
 * and is saved beside the common progress. The counter rises in step, but an empty list is what
 * completes the achievement.
 */
#include "game/economy/achievements/CarThiefAchievement.h"

#include "engine/core/Containers.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/foundation/registry/GameManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/rigs/VehicleSpecific.h"

using namespace Engine;
using Game::Managers::GameManager;
using Game::Vehicle::VehicleList;

namespace {

constexpr const char* ListSuffix = "CarsList";

}  // namespace

void CarThiefAchievement::Init() {
    vehicleList = carsYouNeed;
    StartOver(SizeOf(carsYouNeed));
}

void CarThiefAchievement::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(carsYouNeed, achievementName + ListSuffix);
}

void CarThiefAchievement::LoadAchiev() {
    if (!ReadProgress() && GameManager::ShowDebugs) Log::Info("Oops achiveParams");
    if (achiveParams.isDone) return;
    // If no stored list can be had, the current one stays.
    carsYouNeed = BaseProfile::ResolveArray<VehicleList>(achievementName + ListSuffix).value_or(carsYouNeed);
}

void CarThiefAchievement::GetIntoVehicleEvent(Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    const VehicleList model = vehicle->VehicleSpecificPrefab->Name;
    // One entry goes per match, so a model listed once counts once: from 3 models, entering the
    // first gives counter 1 and leaves 2.
    if (!RemoveFirst(carsYouNeed, model)) return;
    if (GameManager::ShowDebugs) Log::Info("Dude, You stole my {}", EnumName(model));
    ++achiveParams.achiveCounter;
    if (carsYouNeed.empty()) AchievComplite();
}
