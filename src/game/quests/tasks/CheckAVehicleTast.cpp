/*
 * Summons the offered car, remembers its model name and marks vehicles of that model until the
 * player gets into one. Any vehicle of the same model will do, not just the summoned one. The
 * marks and the entry event share CheckCondition(), so what is marked is also what is accepted.
 */
#include "game/quests/tasks/CheckAVehicleTast.h"

#include "engine/core/EnumNames.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/StartSpontaiousQuest.h"
#include "game/quests/search/Searches.h"
#include "game/quests/tasks/VehicleMatch.h"
#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using Game::Vehicle::DrivableVehicle;

namespace Game::GlobalComponent::Qwest {

void CheckAVehicleTast::TaskStart() {
    const auto offer = StartSpontaiousQuest::Instance();
    // Must come first, since the next line reads the model from the summoned car.
    offer->SummonCar(carSpawnPoint);
    questVehicleFromTaskname = EnumName(ModelOf(offer->questCar->GetComponent<DrivableVehicle>()));
    searchGo = NewSearchObject(*this);
    // The condition is called from the search object, so it checks its reference to the task
    // before using it.
    AddSearch<DrivableVehicle>(searchGo, countVisualMarks, markVisualType,
                               [self = Ref(this)](auto vehicle) { return self && self->CheckCondition(vehicle); });
    BaseTask::TaskStart();
}

void CheckAVehicleTast::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    if (CheckCondition(vehicle)) MoveOn();
}

void CheckAVehicleTast::Finished(bool onSucces) {
    // Ends the search and with it the marks.
    Destroy(searchGo);
    BaseTask::Finished(onSucces);
}

bool CheckAVehicleTast::CheckCondition(Ref<DrivableVehicle> vehicle) {
    neededVehicleName = EnumName(ModelOf(vehicle));
    return neededVehicleName == questVehicleFromTaskname;
}

}  // namespace Game::GlobalComponent::Qwest
