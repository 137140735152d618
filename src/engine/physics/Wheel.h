#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/RayHit.h"

namespace Engine {

namespace Detail {
class WheelSolver;
}

/// A sprung, spinning tyre that carries the nearest body at or above its object. It feels for the ground with a ray,
/// on the layers that meet its own. The object marks the top of the travel, and should lie inside the body's collider.
/// Springs and dampers size themselves to the body's mass, so the defaults suit any vehicle: on level ground the hub
/// rests `SuspensionDistance * (1 - RestCompression)` below the object.
class Wheel : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    Vec3 Center;                      ///< The top of the travel, in the object's axes.
    float Radius = 0.35f;             ///< Metres.
    float Mass = 20;                  ///< Kilograms; only resists changes of spin.
    float SuspensionDistance = 0.3f;  ///< Metres of travel.
    float RestCompression = 0.5f;     ///< The share of the travel that the body's weight takes up.
    float DampingRatio = 0.6f;        ///< 1 settles without a bounce.
    float ForwardStiffness = 1.5f;    ///< The most force along the tyre, as a multiple of its load.
    float SidewaysStiffness = 1.5f;   ///< The same across it. A tracked vehicle needs about 0.4 to turn on the spot.

    float MotorTorque = 0;  ///< Newton metres; positive drives forward.
    float BrakeTorque = 0;  ///< Newton metres.
    float SteerAngle = 0;   ///< Degrees; positive turns right.

    bool IsGrounded() const { return GroundHit().has_value(); }
    /// Empty in the air and while the wheel is disabled.
    const std::optional<RayHit>& GroundHit() const;
    /// Turns per minute; negative backwards.
    float Rpm() const;
    /// The hub, with its travel, steering and spin.
    Pose WorldPose() const;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMoved() override { groundKnown = false; }
    void WhenReparented() override;

private:
    friend class Detail::WheelSolver;

    float Scale() const { return std::abs(Object().WorldScale().y); }
    /// How far the hub hangs below the top of its travel; negative when the tyre is pressed beyond it.
    float Extension() const;

    Ref<RigidBody> body;
    float spin = 0;       ///< Radians per second.
    float spinAngle = 0;  ///< Degrees.
    mutable std::optional<RayHit> ground;
    mutable bool groundKnown = false;
};

}  // namespace Engine
