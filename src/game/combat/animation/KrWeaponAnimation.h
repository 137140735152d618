#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec2.h"

namespace Game::Weapons {
class Weapon;
}  // namespace Game::Weapons

namespace VirtualCameras {
class ImpulseSource;
}  // namespace VirtualCameras

namespace Kr::Scripts {

class KrCharacterAiming;

/// Gives the gun on the same object its recoil and camera shake, and tells the hero's animator of reloads.
class KrWeaponAnimation : public Engine::Component {
public:
    Engine::Ref<VirtualCameras::ImpulseSource> cameraShake;
    std::vector<Engine::Vec2> recoilPattern;  ///< One entry per shot, in turn.
    Engine::Vec2 factor;                      ///< Scales the recoil on the two look axes.
    float shakeFactor = 0.0f;
    float durationRecoil = 0.1f;  ///< Seconds.

    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override;

private:
    Engine::Routine CheckInit();
    void PerformAttackEvent(Engine::Ref<Game::Weapons::Weapon> weapon);
    void RechargeStartedEvent(Engine::Ref<Game::Weapons::Weapon> weapon);
    void RechargeSuccessfullEvent(Engine::Ref<Game::Weapons::Weapon> weapon);

    Engine::Ref<Game::Weapons::Weapon> _weapon;
    Engine::Ref<KrCharacterAiming> _aiming;
    float recoilX = 0.0f;
    float recoilY = 0.0f;
    int index = 0;
    float time = 0.0f;  ///< Seconds of recoil left.
};

}  // namespace Kr::Scripts
