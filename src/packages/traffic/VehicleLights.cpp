/*
 * Stores the braking state apart from the lamps, which change only in UpdateLights.
 */
#include "packages/traffic/VehicleLights.h"

namespace Waypoints {

void VehicleLights::UpdateLights() {
    if (BrakeLights) BrakeLights->SetActive(braking);
}

}  // namespace Waypoints
