/*
 * Feels for the ground below a wheel with a ray, and derives the suspension's extension and the
 * hub's pose from it. The hit is kept in `ground` while groundKnown is set, and a move, enabling
 * or disabling clears that flag. Enabling lists the wheel with the nearest body at or above it,
 * and disabling takes it off that list again.
 */
#include "engine/physics/Wheel.h"

#include "engine/physics/detail/World.h"

namespace Engine {

using Detail::Proxy;

const std::optional<RayHit>& Wheel::GroundHit() const {
    if (groundKnown) return ground;
    ground.reset();
    if (!body) return ground;

    const Detail::World& world = Detail::World::Synced();
    const SceneObject& object = Object();
    // The ray starts at the top of the travel and reaches just as far as the tyre can: 0.3 + 0.35
    // = 0.65 m with the defaults at scale 1.
    const auto [proxy, place] = world.FirstAlong(
        Detail::Capsule::Sphere(object.PointToWorld(Center), 0), -object.Up(), (SuspensionDistance + Radius) * Scale(),
        world.LayersMeeting[object.Layer()], Triggers::Ignore,
        [&](const Proxy& other, const Detail::SurfacePoint& hit) {
            if (hit.Distance < 0 || other.Character) return false;
            // People and loose props are pushed aside, not driven up.
            return !other.Attached ||
                   (!other.Attached->IsLight() && !other.Attached->Owner.Object().IsUnder(body->Object()));
        });
    if (proxy) ground = proxy->HitAt(place);
    groundKnown = true;
    return ground;
}

float Wheel::Extension() const {
    const float travel = SuspensionDistance * Scale();
    // With the defaults, a hit at 0.5 m gives 0.5 - 0.35 = 0.15, and one at 0.3 m gives -0.05.
    // WorldPose raises such a negative value to 0.
    return GroundHit() ? std::min(travel, ground->Distance - Radius * Scale()) : travel;
}

float Wheel::Rpm() const {
    const bool turning = body && body->State().IsAwake();
    return turning ? spin * 60 / (2 * Math::Pi) : 0;
}

Pose Wheel::WorldPose() const {
    const SceneObject& object = Object();
    const float drop = body ? std::max(0.0f, Extension()) : SuspensionDistance * (1 - RestCompression) * Scale();
    return {object.PointToWorld(Center) - object.Up() * drop,
            object.Rotation() * Quat::FromEuler(spinAngle, SteerAngle, 0)};
}

void Wheel::WhenEnabled() {
    // Leaves the former body first, so the wheel is never listed twice or with two bodies.
    // WhenReparented relies on this when it calls here for a wheel that is already enabled.
    WhenDisabled();
    body = GetComponentInParent<RigidBody>();
    spin = 0;
    groundKnown = false;
    if (!body) return;
    body->State().Wheels.push_back(this);
    body->WakeUp();
}

void Wheel::WhenDisabled() {
    groundKnown = false;
    if (!body) return;
    std::erase(body->State().Wheels, this);
    body->WakeUp();
    body = nullptr;
}

void Wheel::WhenReparented() {
    if (IsActiveAndEnabled() && body != GetComponentInParent<RigidBody>()) WhenEnabled();
}

}  // namespace Engine
