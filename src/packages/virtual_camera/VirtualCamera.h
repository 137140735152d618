#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace VirtualCameras {

/// A view, ready to be written to a real camera.
struct Shot {
    Engine::Vec3 Position;
    Engine::Quat Rotation;
    float FieldOfView = 60;
    float FarPlane = 450;
};

/// Looks over the shoulder of the follow target, with that target's rotation.
struct ThirdPersonBody {
    Engine::Vec3 ShoulderOffset{0.5f, 0, 0};  ///< Metres, in the target's frame.
    float Distance = 4;                       ///< Metres behind the shoulder.
    Engine::Vec3 Damping;                     ///< Seconds of lag along each world axis.
    /// Metres that the lag may leave the view behind the target at most. A lag of seconds trails a fast target by
    /// its speed times those seconds, which in a long fall takes the target out of the picture.
    float MaxLag = Engine::Math::Infinity;
};

/// Keeps an offset from the follow target.
struct TransposerBody {
    Engine::Vec3 FollowOffset{0, 2, -5};
    bool InWorldAxes = false;  ///< Otherwise the offset turns with the target.
    float Damping = 0;         ///< Seconds of lag.
    /// An obstacle brings the camera in towards the point at the offset's height over the target, rather than down
    /// to the target itself: one that watches a body on the ground from above stays above the ground.
    bool PullInOver = false;
};

/// Keeps the camera inside a sphere.
struct Confiner {
    bool Enabled = false;
    Engine::Ref<Engine::SphereCollider> Volume;
};

/// A way of looking at the world. The `Brain` shows the enabled one of highest priority. Without a body it stays
/// where its object is put.
class VirtualCamera : public Engine::Component {
public:
    static constexpr int HookOrder = Engine::Order::EngineParts;

    int Priority = 10;  ///< 0 retires it. Among equals the one enabled last wins.
    Engine::Ref<Engine::SceneObject> Follow;
    Engine::Ref<Engine::SceneObject> LookAt;
    Engine::Vec3 LookAtOffset;  ///< Metres, in world axes.
    float FieldOfView = 60;     ///< Degrees.
    float FarPlane = 450;       ///< Metres.

    std::optional<ThirdPersonBody> ThirdPerson;
    std::optional<TransposerBody> Transposer;
    VirtualCameras::Confiner Confiner;

    /// The camera moves in front of whatever of these layers hides the follow target.
    Engine::LayerMask Obstacles;
    float Clearance = 0.25f;  ///< Metres kept from an obstacle.
    float ImpulseGain = 0;    ///< How strongly impulses shake it.

    /// Moves on by `seconds`. A long step snaps it to its targets. The brain calls this for the cameras it shows.
    void Advance(float seconds);
    /// The next step starts without lag.
    void ForgetPreviousState() { hasPreviousState = false; }
    const Shot& CurrentShot() const { return shot; }

    /// In order of enabling.
    static const std::vector<Engine::Ref<VirtualCamera>>& Enabled();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    float CatchUp(float lag, float seconds) const;
    void FollowOverShoulder(float seconds);
    void FollowAtOffset(float seconds);
    Engine::Vec3 Confined(Engine::Vec3 position) const;
    Engine::Vec3 Unobstructed(Engine::Vec3 from, Engine::Vec3 to) const;
    Engine::Vec3 PulledIn(Engine::Vec3 anchor, Engine::Vec3 wanted, float seconds);

    Shot shot;
    Engine::Vec3 pivot;
    float pullIn = 0;  ///< Metres by which an obstacle has brought the camera closer.
    bool hasPreviousState = false;
};

}  // namespace VirtualCameras
