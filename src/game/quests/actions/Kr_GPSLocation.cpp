/*
 * Sends the GPS to the position the location's object has right now; an unknown id leaves the
 * current target alone.
 */
#include "game/quests/actions/Kr_GPSLocation.h"

#include "game/city/traffic/KrTrafficManager.h"
#include "game/ui/map/GPSController.h"

namespace Kr::Scripts {

void Kr_GPSLocation::Execute() {
    if (const auto location = KrTrafficManager::GetLocation(id))
        GPSController::Instance()->RequestGPSWorldTarget(location->EntityObject()->Position());
}

}  // namespace Kr::Scripts
