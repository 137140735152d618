#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A ball. It grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    Extent ExtentAt(Vec3 scale) const override { return {{}, radius * std::max({scale.x, scale.y, scale.z})}; }

    float radius = 0.5f;
};

}  // namespace Engine
