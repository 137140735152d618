/*
 * Keeps a Bullet body in step with its scene object, and works out its mass, speeds and stillness.
 * ReadPose takes in the object's pose, WritePose carries the simulated one back, and Placement
 * remembers the pose on which both last agreed. Bullet places a body by its centre of mass, so
 * MassFrame links the two frames and enters both conversions. Weigh rebuilds the mass data when it
 * is stale, Accelerate turns the gathered pushes into speed, and Advance turns speed into
 * movement.
 */
#include "engine/physics/detail/Body.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/Proxy.h"

namespace Engine::Detail {

namespace {

constexpr float StillSpeed = 0.06f;   // Metres per second.
constexpr float StillSpin = 0.15f;    // Radians per second.
constexpr float LeastSpread = 1e-3f;  // Square metres of inertia per kilogram.

/// A solid collider as a lump of matter, in the axes of its body's object.
struct Lump {
    RoundedBox Shape;
    Vec3 Reach;
    float Volume;

    Lump(const Proxy& proxy, const Pose& body) {
        const Quat toBody = body.Rotation.Inverse();
        Shape = RoundedBox::At(toBody * (proxy.Volume.Centre - body.Position), toBody * proxy.Placement.Rotation,
                               proxy.Volume.HalfSize, proxy.Volume.Radius);
        Reach = Shape.HalfSize + Vec3::One * Shape.Radius;
        // Reach holds half-lengths, so a box has 8 times their product and an ellipsoid 4π/3
        // times. A ball of radius 0.5 comes to 0.125 * 4.19, about 0.52 cubic metres.
        Volume = Reach.x * Reach.y * Reach.z * (Shape.IsRound() ? 4 * Math::Pi / 3 : 8);
    }

    /// The mean squared distance of its matter from a point, along each axis. A round one counts as an ellipsoid.
    Vec3 SpreadAbout(Vec3 point) const {
        // The squared offset of the centre comes first, and the lump's own extent is added to it.
        // Matter spread evenly over a half-length a has a mean square of a²/3 in a box and a²/5 in
        // an ellipsoid, hence the divisors. A box with a reach of 3 along x adds 9 / 3 = 3 there.
        Vec3 spread = Vec3::Scale(Shape.Centre - point, Shape.Centre - point);
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 arm = Shape.Axes[axis] * Reach[axis];
            spread += Vec3::Scale(arm, arm) / (Shape.IsRound() ? 5 : 3);
        }
        return spread;
    }
};

}  // namespace

Body::Body(RigidBody& body) : Owner(body), Native(1, nullptr, nullptr, {1, 1, 1}) {
    Native.setFlags(0);  // No gyroscopic forces.
}

void Body::Wake() {
    Asleep = false;
    StillTime = 0;
}

void Body::Stop() {
    Native.setLinearVelocity({0, 0, 0});
    Native.setAngularVelocity({0, 0, 0});
    Pushes = {};
    Carry = ApproachVelocity = {};
}

void Body::ReadPose() {
    SceneObject& object = Owner.Object();
    const Pose pose{object.Position(), object.Rotation()};
    // WritePose leaves Placement equal to the object's pose, so the body's own movement ends here
    // and does not wake it or reset its StillTime.
    if (Identical(pose, Placement)) return;
    if (!IsFinite(pose)) {
        Log::Error("The body on {} was given a pose that is not a number", object.Name());
        // Puts the object back to the last good pose, so that the bad one does not reach Bullet or
        // the next reading.
        object.SetPose(Placement.Position, Placement.Rotation);
        return;
    }
    Placement = pose;
    PlaceNative();
    Wake();
}

// Has to run after any change to Placement or MassFrame, since Bullet's transform is the product
// of the two.
void Body::PlaceNative() {
    Native.setCenterOfMassTransform(ToBullet(Placement) * ToBullet(MassFrame));
}

bool Body::IsFrozen(Freeze first, int axis) const {
    // The flags for the three axes are neighbouring bits, so a shift reaches the others from the
    // first: RotationX is 16, and 16 << 2 is 64, RotationZ.
    return (static_cast<int>(Owner.constraints) & static_cast<int>(first) << axis) != 0;
}

void Body::Weigh() {
    // Clears the flag as it reads it, so further calls cost nothing until something marks the mass
    // as stale again.
    if (!std::exchange(MassStale, false)) return;
    const auto forEachLump = [&](auto visit) {
        for (const Proxy* proxy : Proxies) {
            if (!proxy->Trigger) visit(Lump(*proxy, Placement), *proxy);
        }
    };

    float volume = 0;
    Vec3 centre;
    Core = nullptr;
    CoreRadius = 0;
    forEachLump([&](const Lump& lump, const Proxy& proxy) {
        volume += lump.Volume;
        centre += lump.Shape.Centre * lump.Volume;
        const float thickness = std::min({lump.Reach.x, lump.Reach.y, lump.Reach.z});
        // Core becomes the solid collider whose smallest reach is largest, and the first one wins
        // a tie. A plate with reaches of 2, 0.1 and 2 counts as 0.1, so a ball of radius 0.5 beats
        // it.
        if (thickness <= CoreRadius) return;
        CoreRadius = thickness;
        Core = &proxy;
    });

    // Stands in when there is no solid collider. Two halves add up to 1 about each axis, so a body
    // of 3 kg gets an inertia of 3.
    Vec3 spread = Vec3::One / 2;
    if (volume > 0) {
        centre /= volume;
        spread = Vec3::One * LeastSpread;
        // Needs a second pass, because the common centre is known only once all the lumps have
        // been added up. Starting from LeastSpread keeps the inertia of very thin shapes above 0.
        forEachLump([&](const Lump& lump, const Proxy&) { spread += lump.SpreadAbout(centre) * lump.Volume / volume; });
    }
    // Turning about an axis is resisted by matter that lies away from it, so the inertia about x
    // comes from the spreads along y and z.
    Inertia = Owner.inertia.value_or(Vec3{spread.y + spread.z, spread.x + spread.z, spread.x + spread.y} * Owner.mass);
    MassFrame = {Owner.centerOfMass.value_or(centre), Owner.inertiaRotation};

    // Bullet reads an inertia of 0 as one that nothing can turn.
    Vec3 inertia;
    Vec3 freedom;
    for (int axis = 0; axis < 3; ++axis) {
        inertia[axis] = IsDynamic() && !IsFrozen(Freeze::RotationX, axis) ? Inertia[axis] : 0;
        freedom[axis] = IsFrozen(Freeze::PositionX, axis) ? 0 : 1;
    }
    Native.setMassProps(IsDynamic() ? Owner.mass : 0, ToBullet(inertia));
    Native.setLinearFactor(ToBullet(freedom));
    Native.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    // MassFrame may have changed, and placing the body anew keeps the object where it is while its
    // centre of mass shifts.
    PlaceNative();
}

void Body::Accelerate(float seconds) {
    if (IsAwake()) {
        const auto& [force, acceleration, impulse, velocityChange] = Pushes;
        const Vec3 gravity = Owner.gravity ? Physics::Gravity() : Vec3::Zero;
        // Over a step of 0.02 s with a mass of 2, a Force of 10 adds 0.1 m/s and an Impulse of 10
        // adds 5 m/s. Acceleration and gravity depend on the time alone, VelocityChange on
        // neither.
        const Vec3 gain = (force.Linear * seconds + impulse.Linear) / Owner.mass +
                          (acceleration.Linear + gravity) * seconds + velocityChange.Linear;
        const btVector3 spinGain =
            Native.getInvInertiaTensorWorld() * ToBullet(force.Angular * seconds + impulse.Angular) +
            ToBullet(acceleration.Angular * seconds + velocityChange.Angular);
        // Dividing keeps the factor above 0 however strong the drag is. A drag of 60 over 0.02 s
        // gives 1 / 2.2, where 1 - 60 * 0.02 would be negative and reverse the motion.
        const auto kept = [&](float drag) { return 1 / (1 + std::max(0.0f, drag) * seconds); };
        Native.setLinearVelocity((Native.getLinearVelocity() + ToBullet(gain)) * kept(Owner.Drag));
        Native.setAngularVelocity((Native.getAngularVelocity() + spinGain) * kept(Owner.AngularDrag));
        LimitMotion();
    } else if (!IsDynamic()) {
        // Gives a kinematic body the speed of its MovePosition calls. Its position is already
        // written, so this speed serves only what it touches.
        Native.setLinearVelocity(ToBullet(Carried ? Vec3::Zero : Carry / seconds));
        Native.setAngularVelocity({0, 0, 0});
    }
    // Cleared in every case, so a push on a kinematic body is lost and does not act later, when
    // the body becomes dynamic.
    Pushes = {};
    Carry = {};
}

void Body::LimitMotion() {
    Native.setLinearVelocity(Native.getLinearVelocity() * Native.getLinearFactor());
    const btMatrix3x3& axes = Native.getWorldTransform().getBasis();
    // A vector times the matrix goes from world axes into the body's, where the rotation freezes
    // apply. The product with `axes` first, further down, goes back.
    Vec3 spin = FromBullet(Native.getAngularVelocity() * axes);
    for (int axis = 0; axis < 3; ++axis) {
        if (IsFrozen(Freeze::RotationX, axis)) spin[axis] = 0;
    }
    Native.setAngularVelocity(axes * ToBullet(Vec3::ClampLength(spin, Owner.MaxAngularVelocity)));

    if (!FromBullet(Native.getLinearVelocity() + Native.getAngularVelocity()).IsFinite()) {
        Log::Error("The body on {} was stopped, because its speed is not a number", Owner.Object().Name());
        Stop();
        // Returns to the last known Placement, as the transform may have been spoilt along with
        // the speed.
        PlaceNative();
    }
}

void Body::Advance(float seconds, float share) {
    btTransform frame = Native.getWorldTransform();
    // `share` shortens only the path, while the turn below is made in full. At 2 m/s over 0.02 s,
    // a share of 0.25 moves the body 0.01 m instead of 0.04.
    frame.getOrigin() += Native.getLinearVelocity() * seconds * share;
    const btVector3& spin = Native.getAngularVelocity();
    // A spin close to zero has no usable axis from which to build a rotation.
    if (!spin.fuzzyZero()) {
        frame.setRotation((btQuaternion(spin, spin.length() * seconds) * frame.getRotation()).normalized());
    }
    Native.setCenterOfMassTransform(frame);
}

void Body::WritePose() {
    const Pose pose = FromBullet(Native.getWorldTransform() * ToBullet(MassFrame).inverse());
    SceneObject& object = Owner.Object();
    object.SetPose(pose.Position, pose.Rotation.Normalized());
    // Read back from the object instead of copied from `pose`, because passing through a parent's
    // transform can round the values. ReadPose would take the difference for a move and wake the
    // body.
    Placement = {object.Position(), object.Rotation()};
}

void Body::CountStillness(float seconds) {
    const bool still = Native.getLinearVelocity().length2() < Math::Square(StillSpeed) &&
                       Native.getAngularVelocity().length2() < Math::Square(StillSpin);
    // Both speeds must stay below their limits without a break, since a single faster step sets
    // the time back to 0.
    StillTime = still ? StillTime + seconds : 0;
}

}  // namespace Engine::Detail
