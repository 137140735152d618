/*
 * Turns automatic transform sync off at start, then syncs by hand in a frame where the shared
 * request value is positive and clears it, so several requests cost one sync.
 */
#include "game/city/optimizer/Kr_PhysicsSimulate.h"

#include "engine/physics/Physics.h"
#include "engine/render/Quality.h"

namespace Kr::Scripts {

using namespace Engine;

void Kr_PhysicsSimulate::WhenStarted() {
    constexpr float LodFadeSeconds = 0.2f;
    Quality::Current().LodFadeSeconds = LodFadeSeconds;
    Physics::SetAutoSyncTransforms(false);
}

void Kr_PhysicsSimulate::EachFrame() {
    if (updateTransform <= 0) return;
    Physics::SyncTransforms();
    updateTransform = 0;
}

}  // namespace Kr::Scripts
