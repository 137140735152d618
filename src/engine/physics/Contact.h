#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Engine {

/// A touch between two solids, as one of them (the receiver) sees it. It goes to the object of the receiver's body,
/// once for each other body however many of their colliders meet, or to the object of a collider without a body.
struct Contact {
    Ref<Collider> OtherCollider;
    Ref<RigidBody> OtherBody;      ///< Empty for scenery.
    Ref<SceneObject> OtherObject;  ///< The other body's object, or else the other collider's.
    Ref<Collider> OwnCollider;
    int PointCount = 0;  ///< 0 when the contact ends.
    Vec3 Point;
    Vec3 Normal;            ///< Points at the receiver.
    Vec3 RelativeVelocity;  ///< The other's minus the receiver's, before they met.
    Vec3 Impulse;           ///< What the receiver took in this step, in newton seconds.

    /// Metres per second along the normal; positive when the two were approaching.
    float ImpactSpeed() const { return Vec3::Dot(RelativeVelocity, Normal); }
};

}  // namespace Engine
