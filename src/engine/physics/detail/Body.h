#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/BulletMath.h"

namespace Engine::Detail {

struct Proxy;

/// What the world knows of a rigid body. Bullet's body stands at the centre of mass, along the axes of inertia.
struct Body {
    /// Kilograms. Anything lighter gives way to a character and carries no wheel.
    static constexpr float VehicleMass = 150;

    /// What has been added for the next step in one `ForceMode`.
    struct Push {
        Vec3 Linear;
        Vec3 Angular;
    };

    explicit Body(RigidBody& body);

    bool IsDynamic() const { return !Owner.kinematic && !Carried; }
    /// Simulated in this step.
    bool IsAwake() const { return IsDynamic() && !Asleep && !Held; }
    bool IsLight() const { return IsDynamic() && Owner.mass < VehicleMass; }
    Vec3 Centre() const { return FromBullet(Native.getCenterOfMassPosition()); }
    Vec3 VelocityAt(Vec3 point) const { return FromBullet(Native.getVelocityInLocalPoint(ToBullet(point - Centre()))); }

    void Wake();
    /// Also forgets the forces.
    void Stop();
    /// Follows a pose that somebody else gave the object.
    void ReadPose();
    /// Works out the mass, centre and inertia, when they are out of date.
    void Weigh();

    // The parts of a step, in order.
    void Accelerate(float seconds);
    void LimitMotion();
    void Advance(float seconds, float share);
    void WritePose();
    void CountStillness(float seconds);

    RigidBody& Owner;
    btRigidBody Native;
    std::vector<Proxy*> Proxies;
    std::vector<Wheel*> Wheels;
    bool InWorld = false;
    bool Carried = false;  ///< Shares its object with a character capsule.
    bool Queued = false;   ///< Its object may have moved.
    bool MassStale = true;
    bool Asleep = false;
    bool Held = false;         ///< Left out of the present step, which moves only a part of the world.
    int Depth = 0;             ///< How many ancestors its object has.
    Body* Assembly = nullptr;  ///< The same for all bodies that joints tie together.

    Pose Placement;  ///< Of the object, as last read or written.
    Pose MassFrame;  ///< Of Bullet's body, in the object's axes.
    Vec3 Inertia = Vec3::One;
    const Proxy* Core = nullptr;  ///< The thickest solid collider, as of the last weighing. Fast bodies sweep it.
    float CoreRadius = 0;

    std::array<Push, 4> Pushes;
    Vec3 Carry;             ///< How far `MovePosition` has taken it since the last step.
    Vec3 ApproachVelocity;  ///< Before this step's contacts were solved.
    float StillTime = 0;    ///< Seconds.

private:
    void PlaceNative();
    bool IsFrozen(Freeze first, int axis) const;
};

}  // namespace Engine::Detail
