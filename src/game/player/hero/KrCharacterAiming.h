#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "game/combat/kinds/WeaponNameList.h"
#include "game/combat/kinds/WeaponTypes.h"
#include "game/player/hero/Kr_AxisState.h"

namespace VirtualCameras {
class VirtualCamera;
}

namespace Kr::Scripts {

class KrCharacter;

/// The aim target for one kind of weapon, or for a single weapon when `type` is None.
struct AimPairConfig {
    Game::Weapons::WeaponTypes type = Game::Weapons::WeaponTypes::None;
    Game::Shop::WeaponNameList weaponName = Game::Shop::WeaponNameList::None;
    Engine::Ref<Engine::SceneObject> aimObject;
};

/// Turns the hero's view by the look axes, and raises his weapon while he aims or fires.
class KrCharacterAiming : public Engine::Component {
public:
    float turnSpeed = 0.0f;                         ///< Per second, towards the camera's heading.
    Engine::Ref<Engine::SceneObject> cameraLookAt;  ///< The camera follows this and looks along it.
    Kr_AxisState xAxisLook;
    Kr_AxisState yAxisLook;
    Engine::Ref<VirtualCameras::VirtualCamera> aimingCamera;
    Engine::Vec3 offsetCam;
    std::vector<AimPairConfig> aimConfig;
    bool attackHold = false;
    float minDistance = 2.0f;     ///< Metres from the camera at rest.
    float NormalizeSpeed = 0.0f;  ///< Eases from 0 when standing to 1 when moving.

    void ToggleAiming();
    void UpdateAiming();
    void AttackHold(bool held) { attackHold = held; }
    /// Snaps the view to the look axes.
    void ForceUpdate();
    /// Lights the hero up with a muzzle flash.
    void ShootAnimation();
    void OnDie();

private:
    std::vector<Engine::Ref<Engine::Renderer>> _rendererEffect;
    Engine::RoutineHandle previousAnimation;
    float lightFlash = 0.0f;
    Engine::Ref<KrCharacter> m_Character;
    Engine::Ref<Engine::CharacterCapsule> m_characterController;
};

}  // namespace Kr::Scripts
