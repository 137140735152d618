#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Change(size, value); }

private:
    Extent ExtentAt(Vec3 scale) const override { return {Vec3::Scale(size, scale) / 2}; }

    Vec3 size = Vec3::One;
};

}  // namespace Engine
