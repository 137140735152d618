#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Vec3.h"

namespace Culvane::LOD {

/// Picks a band by distance from the camera.
struct LODDistanceJob {
    float distance = 0;
    float lodBias = 1;
    std::shared_ptr<Engine::Vec3> cameraPosition;
    std::shared_ptr<int> lodIndex;
    std::shared_ptr<std::vector<float>> lods;

    void Execute(Engine::SceneObject& object);
};

}  // namespace Culvane::LOD
