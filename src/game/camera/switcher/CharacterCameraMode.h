#pragma once

#include "engine/Forward.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "game/camera/switcher/CameraMode.h"

namespace VirtualCameras {
class VirtualCamera;
}

namespace Kr::Scripts {

class KrCharacterAiming;

/// The view on foot: over the shoulder, slowed over a target, and free to watch the hero's fallen body.
class CharacterCameraMode : public CameraMode {
public:
    Engine::Ref<VirtualCameras::VirtualCamera> freeCamera;
    Engine::Ref<VirtualCameras::VirtualCamera> mainCamera;
    Engine::LayerMask maskAutoAim;
    Engine::Ref<KrCharacterAiming> aiming;

    /// The view's pitch in degrees.
    float AimYAxis() const;
    void SetAimYAxis(float degrees);

    void Enable() override;
    void Disable() override;

private:
    Engine::Ref<Engine::SceneObject> aimingObject;
};

}  // namespace Kr::Scripts
