/*
 * Shares one int between the job, which writes the band, and LODIndex, which reads it; the answer
 * is 0 until the job has run. WhenAwake must come first, or both would hold a null pointer.
 */
#include "game/city/lod/LODDistanceJobBehavior.h"

#include "engine/render/Quality.h"
#include "game/city/lod/CameraLOD.h"

namespace Culvane::LOD {

using namespace Engine;

void LODDistanceJobBehavior::WhenAwake() {
    lodIndex = std::make_shared<int>(0);
}

LODDistanceJob LODDistanceJobBehavior::InitialJobData() {
    return {.distance = maxDistance,
            .lodBias = Quality::Current().LodBias,
            .cameraPosition = CameraLOD::Current()->positionReference,
            .lodIndex = lodIndex,
            .lods = lods};
}

int LODDistanceJobBehavior::LODIndex() const {
    return *lodIndex;
}

void LODDistanceJobBehavior::Active(bool value) {
    SetEnabled(value);
}

}  // namespace Culvane::LOD
