#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"

/// Casts one ray on request and logs whether it hit.
class DebugRaycast : public Engine::Component {
public:
    Engine::Vec3 point;
    Engine::Vec3 dir;
    Engine::LayerMask mask;
    float distance = 0.0f;  ///< Metres.

    void TestRaycast();
};
