#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/camera/switcher/CameraMode.h"
#include "game/player/hero/Kr_AxisState.h"

namespace VirtualCameras {
class VirtualCamera;
}

namespace Kr::Scripts {

/// The view in a vehicle: it orbits under a drag and then settles behind again.
class CarCameraMode : public CameraMode {
public:
    Engine::Ref<VirtualCameras::VirtualCamera> cameraVirtual;
    Kr_AxisState xAxisLook;
    Kr_AxisState yAxisLook;
    Engine::Ref<Engine::SphereCollider> boundCamera;  ///< Holds the camera behind the vehicle; made when missing.

    void Enable() override;
    void Disable() override;

    void FixedUpdate() override;

private:
    void Confine(Engine::Vec3 cameraPoint);
    void Recentre(const Engine::SceneObject& vehicle);
    void TurnLookAt(float rate);

    Engine::Ref<Engine::SceneObject> lookAt;
};

}  // namespace Kr::Scripts
