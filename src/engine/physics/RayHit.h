#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Engine {

/// Where a cast met a collider.
struct RayHit {
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;  ///< For a sphere cast, how far its centre went.
    Ref<Engine::Collider> Collider;
    Ref<SceneObject> Object;  ///< The collider's own object.
    Ref<RigidBody> Body;      ///< The body that the collider belongs to, if any.
};

}  // namespace Engine
