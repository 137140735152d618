#pragma once

#include "engine/Forward.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"
#include "game/camera/switcher/CameraMode.h"
#include "game/player/body/PlayerDieManager.h"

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

    void Update() override;

private:
    using PlayerDieManager = Game::Character::CharacterController::PlayerDieManager;

    void OnPlayerDie(const PlayerDieManager::PlayerDieEvent& death);
    void OnPlayerRevive(const PlayerDieManager::PlayerReviveEvent& revival);
    void OnRagdoll();
    void SlowLookOver(Engine::Ref<Engine::SceneObject> target, const Engine::Ray& sight);

    Engine::Ref<Engine::SceneObject> aimingObject;
};

}  // namespace Kr::Scripts
