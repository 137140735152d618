#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/Uncopied.h"

namespace Engine {

namespace Detail {
struct Body;
}

/// How a force or torque acts. The first two act for one step; `Acceleration` and `VelocityChange` ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// The motions that a body is denied: positions along the world's axes, rotations about the body's own.
enum class Freeze {
    None = 0,
    PositionX = 2,
    PositionY = 4,
    PositionZ = 8,
    RotationX = 16,
    RotationY = 32,
    RotationZ = 64,
    Position = 14,
    Rotation = 112,
    All = 126,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}

/// Lets physics move its object, with the colliders at and below it as its shape. Writing the object's pose teleports
/// the body and keeps its velocity. Deactivating the object stops it; a velocity or force given while inactive takes
/// effect on activation. Fast bodies are swept, so they do not pass through walls. A value that is not a number is
/// logged and refused.
class RigidBody : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    float Drag = 0;                ///< Per second.
    float AngularDrag = 0.05f;     ///< Per second.
    float MaxAngularVelocity = 7;  ///< Radians per second; may be infinite.

    /// Kilograms.
    float Mass() const { return mass; }
    void SetMass(float value);
    bool UsesGravity() const { return gravity; }
    void SetUsesGravity(bool value);
    /// A kinematic body moves only when it is told to, and nothing pushes it.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    Freeze Constraints() const { return constraints; }
    void SetConstraints(Freeze value);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    /// Radians per second, in world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 value);

    Vec3 Position() const { return Object().Position(); }
    Quat Rotation() const { return Object().Rotation(); }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    /// Like `SetPosition`, but a kinematic body also counts as having the speed of these moves in the next step.
    void MovePosition(Vec3 value);

    /// In the object's axes, without its scale. Setting it turns the automatic one off and does not move the object.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 value);
    Vec3 WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }
    void SetAutomaticCenterOfMass(bool automatic);

    /// The diagonal of the inertia tensor in kg m², about the object's axes turned by the inertia rotation.
    Vec3 Inertia() const;
    void SetInertia(Vec3 value);
    void SetInertiaRotation(Quat value);
    bool HasAutomaticInertia() const { return !inertia; }
    /// Goes back to the inertia that follows from the colliders.
    void ResetInertia();

    // These add up until the next step. "Relative" ones are in the object's axes.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force) { AddForce(Rotation() * force, mode); }
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * torque, mode); }
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius` (0: no fading). `lift` lowers the origin by that many
    /// metres for the direction only, which throws things upwards.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMoved() override;
    void WhenReparented() override;

    /// For the physics module.
    Detail::Body& State() const;

private:
    friend struct Detail::Body;

    const Detail::Body& Weighed() const;
    void NoteMassChange();

    float mass = 1;
    bool gravity = true;
    bool kinematic = false;
    Freeze constraints = Freeze::None;
    std::optional<Vec3> centerOfMass;
    std::optional<Vec3> inertia;
    Quat inertiaRotation;
    Detail::Uncopied<Detail::Body> state;
};

}  // namespace Engine
