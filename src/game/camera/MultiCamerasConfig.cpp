/*
 * Looks up a camera's share by its number; a number outside the list logs an error and yields 0.
 */
#include "game/camera/MultiCamerasConfig.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"

using namespace Engine;

float MultiCamerasConfig::GetFarClipPlan(int cameraNumber) const {
    if (cameraNumber >= 1 && cameraNumber <= SizeOf(camerasFarClipPlans)) return camerasFarClipPlans[cameraNumber - 1];
    Log::Error("Something wrong in MultiCamerasConfig");
    return 0;
}
