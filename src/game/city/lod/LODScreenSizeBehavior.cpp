/*
 * Builds the job data from the camera's shared values and the parent's bounds and thresholds. The
 * parent must be set, with its arrayLOD made, before InitialJobData runs.
 */
#include "game/city/lod/LODScreenSizeBehavior.h"

#include "game/city/lod/CameraLOD.h"
#include "game/city/lod/LOD.h"

namespace Culvane::LOD {

using namespace Engine;

LODScreenHeightJob LODScreenSizeBehavior::InitialJobData() {
    const auto view = CameraLOD::Current();
    return {.fieldOfView = view->fieldOfView,
            .cameraPosition = view->positionReference,
            .bounds = parent->Bounds(),
            .lods = parent->arrayLOD};
}

int LODScreenSizeBehavior::LODIndex() const {
    // The result lives inside the job data, so band 0 is reported while there is none.
    return JobData() ? JobData()->lodIndex : 0;
}

void LODScreenSizeBehavior::Active(bool value) {
    SetEnabled(value);
}

}  // namespace Culvane::LOD
