#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace Engine {

/// A range of angles in degrees. Positive is the sense of `Quat::AngleAxis` about the joint's axis.
struct AngleRange {
    float Min = 0;
    float Max = 0;
};

/// Pins the rigid body on its object to another at one point. Bodies that are joined, directly or through others, do
/// not collide with each other. Connect it while both stand in their rest pose, from which angles are then measured:
///
///     knee->Connect(thighBody, Vec3::Zero, Vec3::Right);
///     knee->UseLimits = true;
///     knee->Limits = {0, 130};
class Joint : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    /// The turns that the joint allows.
    struct Freedom {
        std::optional<AngleRange> Twist;  ///< About the axis; absent for free spin.
        float Swing = 0;                  ///< Degrees away from the axis.
    };

    float Friction = 0;  ///< Newton metres against turning. About 2 lets a ragdoll's limb come to rest.

    /// `pivot` and `turnAxis` are in the axes of this joint's object.
    void Connect(Ref<RigidBody> other, Vec3 pivot = {}, Vec3 turnAxis = Vec3::Right);
    Ref<RigidBody> ConnectedBody() const { return connected; }
    Vec3 Axis() const { return ownFrame.Rotation * Vec3::Right; }
    /// Also makes the present rotation between the bodies the rest pose.
    void SetAxis(Vec3 value);

    virtual Freedom AllowedTurns() const = 0;
    /// The pivot, with x along the axis, in the axes of each body's object.
    const Pose& OwnFrame() const { return ownFrame; }
    const Pose& ConnectedFrame() const { return connectedFrame; }

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Ref<RigidBody> connected;
    Pose ownFrame;
    Pose connectedFrame;
};

}  // namespace Engine
