#pragma once

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace Warp {

/// How a warp is carried out.
class WarpAsset : public Engine::Asset {
public:
    float Duration = 0.8f;  ///< Seconds of game time.
    bool MatchRotation = true;
};

struct WarpResult {
    bool Success = false;
    Engine::Ref<WarpAsset> Asset;  ///< The defaults serve when empty.
    Engine::Pose Point;
};

/// A component that says where a body should be warped to.
class IWarpTarget {
public:
    virtual ~IWarpTarget() = default;
    virtual WarpResult Interact(Engine::Ref<Engine::SceneObject> instigator) = 0;
};

/// Eases its object onto a pose. Once the object has a parent, such as a vehicle, the pose moves with that parent.
class MotionWarper : public Engine::Component {
public:
    /// Raised once the pose is reached, never inside `Interact`; also when the warper is disabled on the way.
    Engine::Event<> OnWarpEnded;

    /// Asks the `IWarpTarget` on `target` and starts the warp. False when there is none or it refuses.
    bool Interact(Engine::Ref<Engine::SceneObject> target);

    void AfterFrame() override;
    void WhenDisabled() override;

private:
    void FollowParent();
    void End();

    bool warping = false;
    bool matchRotation = true;
    float duration = 0;
    float elapsed = 0;
    Engine::Pose goal;
    Engine::Ref<Engine::SceneObject> carrier;
    Engine::Pose goalInCarrier;
};

}  // namespace Warp
