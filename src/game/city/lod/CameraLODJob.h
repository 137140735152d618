#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/math/Vec3.h"

namespace Culvane::LOD {

/// Publishes where the camera is.
struct CameraLODJob {
    std::shared_ptr<Engine::Vec3> PositionReference;

    void Execute(Engine::SceneObject& object);
};

}  // namespace Culvane::LOD
