/*
 * Holds a capsule's measurements and passes each change through Change, so that setting an equal
 * value does not disturb the physical world.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A cylinder with round ends.
class CapsuleCollider : public Collider {
public:
    // The order matters: ExtentAt uses the value as an index into a vector.
    enum class Along { X, Y, Z };

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    Along Direction() const { return direction; }
    void SetDirection(Along value) { Change(direction, value); }

private:
    Extent ExtentAt(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
    Along direction = Along::Y;
};

}  // namespace Engine
