#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "game/combat/kinds/WeaponName.h"
#include "game/combat/kinds/WeaponTypes.h"
#include "game/player/hero/IHealthControl.h"
#include "game/player/hero/Kr_AxisState.h"

namespace VirtualCameras {
class VirtualCamera;
}

namespace Game::Weapons {
class Weapon;
struct ChangeSlotWeaponEvent;
}  // namespace Game::Weapons

namespace Kr::Scripts {

class KrCharacter;

/// The aim target for one kind of weapon, or for a single weapon when `type` is None.
struct AimPairConfig {
    Game::Weapons::WeaponTypes type = Game::Weapons::WeaponTypes::None;
    Game::Shop::WeaponNameList weaponName = Game::Shop::NoWeaponName;
    Engine::Ref<Engine::SceneObject> aimObject;
};

/// Turns the hero's view by the look axes, and raises his weapon while he aims or fires.
class KrCharacterAiming : public Engine::Component, public IHealthControl {
public:
    static constexpr int HookOrder = Engine::Order::Aiming;

    float turnSpeed = 0.0f;                         ///< Per second, towards the camera's heading.
    Engine::Ref<Engine::SceneObject> cameraLookAt;  ///< The camera follows this and looks along it.
    Kr_AxisState xAxisLook;
    Kr_AxisState yAxisLook;
    Engine::Ref<VirtualCameras::VirtualCamera> aimingCamera;
    Engine::Vec3 offsetCam;
    std::vector<AimPairConfig> aimConfig;
    float lingerTime = 0.0f;  ///< Seconds for which the gun stays up after a shot.
    bool attackHold = false;
    float minDistance = 2.0f;     ///< Metres from the camera at rest.
    float NormalizeSpeed = 0.0f;  ///< Eases from 0 when standing to 1 when moving.

    void ToggleAiming();
    /// As `ToggleAiming`, but a weapon raised this way stays up without the fire control.
    void ToggleSteadyAim();
    void UpdateAiming();
    void AttackHold(bool held) { attackHold = held; }
    /// Snaps the view to the look axes.
    void ForceUpdate();
    /// Turns the aiming camera like the main one, so that a switch to it does not jump.
    void FollowMainCamera();
    /// Lights the hero up with a muzzle flash.
    void ShootAnimation();
    void OnDie() override;

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void EachStep() override;
    void EachFrame() override;
    void AfterFrame() override;
    void WhenDisabled() override;

private:
    void EnterAim();
    void LeaveAim();
    void OnWeaponChanged(const Game::Weapons::ChangeSlotWeaponEvent& change);
    Engine::Ref<Game::Weapons::Weapon> CurrentWeapon() const;
    Engine::Ref<Engine::SceneObject> AimTargetFor(const Game::Weapons::Weapon& weapon) const;
    void Look();
    void StrafeWithCamera();
    void EaseCameraByMovement();
    float CameraDistance() const;
    void SetCameraDistance(float metres);
    Engine::Routine Flash();
    void ShowFlash();

    std::vector<Engine::Ref<Engine::Renderer>> _rendererEffect;
    Engine::RoutineHandle previousAnimation;
    bool steadyAim = false;
    float lightFlash = 0.0f;
    float lowerGunAt = 0.0f;  ///< Game time.
    Engine::Ref<KrCharacter> m_Character;
    Engine::Ref<Engine::CharacterCapsule> m_characterController;
};

}  // namespace Kr::Scripts
