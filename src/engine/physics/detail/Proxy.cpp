/*
 * Keeps the world-space volume of a collider and answers queries against it. Place reads pose,
 * scale and size from the object, and the sweeps, gaps and overlaps see the collider as the last
 * successful Place left it. The Bullet box is made on first demand, and Place discards it when it
 * may be out of date.
 */
#include "engine/physics/detail/Proxy.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Log.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/BulletMath.h"

namespace Engine::Detail {

namespace {

constexpr float LeastHalfSize = 0.005f;  // Bullet cannot work with a flat box.

}  // namespace

Proxy::Proxy(Collider& collider) : Owner(collider), Character(dynamic_cast<CharacterCapsule*>(&collider)) {}

Proxy::~Proxy() = default;

bool Proxy::Place() {
    const SceneObject& object = Owner.Object();
    const Vec3 scale = object.WorldScale();
    const Quat rotation = object.Rotation();
    // The centre is scaled before it is rotated, as it lies in the object's own axes. A character
    // stays upright however its object turns.
    const Pose placement{object.Position() + rotation * Vec3::Scale(Owner.center, scale),
                         Character ? Quat::Identity : rotation};
    const Collider::Extent extent = Owner.ExtentAt(Abs(scale));
    // Leaves before anything is stored, so the last good placement stays in force.
    if (!IsFinite(placement) || !extent.HalfSize.IsFinite() || !std::isfinite(extent.Radius)) {
        Log::Error("The collider on {} has a pose or size that is not a number", object.Name());
        return false;
    }

    const bool resized = Abs(extent.HalfSize) != Volume.HalfSize || !Math::Approximately(extent.Radius, Volume.Radius);
    if (resized || Changed || !InWorld()) shape.reset();

    Placement = placement;
    Scale = scale;
    Volume = RoundedBox::At(placement.Position, placement.Rotation, extent.HalfSize, extent.Radius);
    Bounds = Volume.Bounds();
    return resized;
}

btCollisionShape& Proxy::BulletShape() {
    // A box with no thickness becomes 1 centimetre thick here, while Volume keeps the true size.
    if (!shape) shape = std::make_unique<btBoxShape>(ToBullet(Vec3::Max(Volume.HalfSize, Vec3::One * LeastHalfSize)));
    return *shape;
}

bool Proxy::Disregards(const Proxy& other) const {
    // Only this collider's own list is searched, so the answer can differ when the two change
    // places.
    if (this == &other || (Attached && Attached == other.Attached)) return true;
    return std::ranges::any_of(Ignored, [&](const Ref<Collider>& ignored) { return ignored == other.Owner; });
}

std::optional<SurfacePoint> Proxy::Sweep(const Capsule& probe, Vec3 direction, float length) const {
    return Detail::Sweep(probe, direction, length, Volume);
}

std::optional<SurfacePoint> Proxy::GapTo(const Capsule& probe, float range) const {
    const SurfacePoint gap = GapBetween(probe, Volume);
    if (gap.Distance > range) return std::nullopt;
    return gap;
}

bool Proxy::Overlaps(const RoundedBox& probe) const {
    return Overlap(probe, Volume);
}

RayHit Proxy::HitAt(const SurfacePoint& place) const {
    return {place.Point, place.Normal, place.Distance, Owner, Owner.Object(), Attached ? &Attached->Owner : nullptr};
}

}  // namespace Engine::Detail
