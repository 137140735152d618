#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

/// Turns objects in the x-y plane.
class TransformExtension {
public:
    /// Points the object's up side along the direction.
    static void RotationDirect2D(Engine::Ref<Engine::SceneObject> object, Engine::Vec2 direction);
};
