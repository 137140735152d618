/*
 * Completes once the player sits in a vehicle of the wanted model and type. The same condition
 * filters the search marks, so that marked vehicles are ones that would count.
 */
#include "game/quests/tasks/StealAVehicleTask.h"

#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/search/Searches.h"
#include "game/quests/tasks/VehicleMatch.h"
#include "game/vehicles/VehicleType.h"
#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleType;

namespace Game::GlobalComponent::Qwest {

void StealAVehicleTask::TaskStart() {
    searchGo = NewSearchObject(*this);
    // The search may outlive the task, so the filter tests its reference before using it.
    AddSearch<DrivableVehicle>(searchGo, countVisualMarks, markVisualType,
                               [self = Ref(this)](auto vehicle) { return self && self->CheckCondition(vehicle); });
    BaseTask::TaskStart();
    // A player who already sits in a vehicle causes no new entry event, so it is raised by hand.
    // This comes last because it may finish the task at once, and the search object must exist by
    // then to be destroyed.
    if (const auto player = PlayerInteractionsManager::Instance(); player->sitInVehicle)
        GetIntoVehicleEvent(player->LastDrivableVehicle());
}

void StealAVehicleTask::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    if (CheckCondition(vehicle)) MoveOn();
}

void StealAVehicleTask::Finished(bool onSucces) {
    Destroy(searchGo);
    BaseTask::Finished(onSucces);
}

bool StealAVehicleTask::CheckCondition(Ref<DrivableVehicle> vehicle) const {
    return VehicleMatches(vehicle, SpecificVehicleName, VehicleType);
}

}  // namespace Game::GlobalComponent::Qwest
