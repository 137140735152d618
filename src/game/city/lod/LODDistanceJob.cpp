/*
 * Turns camera distance into a band. At 30 of 100 metres, thresholds {0.2, 0.5} and bias 1 give
 * band 1.
 */
#include "game/city/lod/LODDistanceJob.h"

#include "engine/core/SceneObject.h"
#include "game/city/lod/LODBands.h"

namespace Culvane::LOD {

using namespace Engine;

void LODDistanceJob::Execute(SceneObject& object) {
    *lodIndex = BandOf(Vec3::Distance(object.Position(), *cameraPosition) / distance, *lods, lodBias);
}

}  // namespace Culvane::LOD
