#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Vec3.h"
#include "packages/culling/CullingGroup.h"

namespace Culvane::LOD {

/// Picks a band by how much of the screen's height an object fills.
struct LODScreenHeightJob {
    std::shared_ptr<float> fieldOfView;
    std::shared_ptr<Engine::Vec3> cameraPosition;
    Culling::Sphere bounds;
    int lodIndex = 0;
    std::shared_ptr<std::vector<float>> lods;

    void Execute(Engine::SceneObject& object);
};

}  // namespace Culvane::LOD
