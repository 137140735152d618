#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace VirtualCameras {
class VirtualCamera;
}

namespace Kr::Scripts {

class CameraManager;

/// One set of virtual cameras, live while its control set is in use.
class CameraMode : public Engine::Referent {
public:
    Engine::Ref<Engine::SceneObject> mainObject;
    Engine::Ref<Engine::SceneObject> CurrentTarget;
    Engine::Ref<CameraManager> CameraController;

    virtual void SetTarget(Engine::Ref<Engine::SceneObject> target) { CurrentTarget = target; }
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}

protected:
    static constexpr int LivePriority = 10;
    static constexpr int RetiredPriority = 0;

    /// Harmless when the camera has already gone with its scene.
    static void RetireCamera(Engine::Ref<VirtualCameras::VirtualCamera> camera);
};

}  // namespace Kr::Scripts
