/*
 * Clears the shared GPS controller, whichever step set its target.
 */
#include "game/quests/actions/Kr_GPSClear.h"

#include "game/ui/map/GPSController.h"

namespace Kr::Scripts {

void Kr_GPSClear::Execute() {
    GPSController::Instance()->ClearGPS();
}

}  // namespace Kr::Scripts
