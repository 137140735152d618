/*
 * Raises the shared failure event, which carries no quest, and then clears the GPS, whichever step
 * set its target.
 */
#include "game/quests/actions/Kr_QuestFailed.h"

#include "game/foundation/registry/GlobalVariables.h"
#include "game/ui/map/GPSController.h"
#include "packages/events/AssetEvent.h"

namespace Kr::Scripts {

void Kr_QuestFailed::Execute() {
    GlobalVariables::Instance()->missionFailEvent->Raise();
    GPSController::Instance()->ClearGPS();
}

}  // namespace Kr::Scripts
