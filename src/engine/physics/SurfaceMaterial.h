#pragma once

#include "engine/core/Asset.h"

namespace Engine {

/// How a collider rubs against others. Two surfaces use the geometric mean of their values, so a frictionless one
/// slides on anything. A collider without a material has the defaults.
class SurfaceMaterial : public Asset {
public:
    static constexpr float DefaultFriction = 0.6f;

    float StaticFriction = DefaultFriction;
    float DynamicFriction = DefaultFriction;
};

}  // namespace Engine
