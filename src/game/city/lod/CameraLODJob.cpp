/*
 * Writes the object's current position into the vector shared with the other holders of
 * PositionReference.
 */
#include "game/city/lod/CameraLODJob.h"

#include "engine/core/SceneObject.h"

namespace Culvane::LOD {

using namespace Engine;

void CameraLODJob::Execute(SceneObject& object) {
    *PositionReference = object.Position();
}

}  // namespace Culvane::LOD
