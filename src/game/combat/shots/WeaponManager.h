#pragma once

#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/combat/kinds/ShotSFXType.h"

namespace Game::Character::CharacterController {
class GunSFX;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {

class TraceSFX;

/// One row of the impact table.
struct LayerImpactConfig {
    bool all = false;  ///< Fits every surface.
    std::vector<std::string> tagSurface;
    Engine::Vec2 speedRange;  ///< Lowest and highest bullet speed, inclusive.
    Engine::Ref<Engine::SceneObject> impactPrefab;
};

/// Owns the muzzle, trace and impact effects that all guns share.
class WeaponManager : public Engine::Component {
public:
    std::vector<LayerImpactConfig> ImpactConfig;  ///< The first row that fits wins.
    Engine::Ref<Engine::SceneObject> impactFallBack;
    std::queue<std::function<void()>> queueAction;  ///< Run after the frame, once poses are final.
    Engine::Ref<Character::CharacterController::GunSFX> GunShotSfx;
    Engine::Ref<Character::CharacterController::GunSFX> LaserShotSfx;
    Engine::Ref<Character::CharacterController::GunSFX> AlternativeLaserShotSfx;
    Engine::Ref<TraceSFX> GunTraceSfx;
    Engine::Ref<TraceSFX> LaserTraceSfx;
    Engine::Ref<TraceSFX> AlternativeLaserTraceSfx;
    bool DoFlash = true;
    float FlashDuration = 0.1f;  ///< Seconds.
    Engine::Ref<Engine::SceneObject> chooseWeaponPanel;

    static Engine::Ref<WeaponManager> Instance() { return instance; }

    Engine::Ref<Engine::SceneObject> GetImpactVFX(float speed, Engine::Ref<Engine::SceneObject> surface) const;
    Engine::Ref<Character::CharacterController::GunSFX> GetShotSFX(ShotSFXType type) const;
    Engine::Ref<TraceSFX> GetTraceSFX(ShotSFXType type) const;
    void StartShootSFX(Engine::Ref<Engine::SceneObject> parent, ShotSFXType type);
    void StartTraceSfx(Engine::Ref<Engine::SceneObject> parent, ShotSFXType type, Engine::Vec3 direction, float length);
    void StopShootSFX() { isFlashing = false; }
    void ResetShootSFX();
    void CloseWeaponPanel();

    void WhenAwake() override { instance = this; }
    void EachFrame() override;
    void AfterFrame() override;

private:
    static inline Engine::Ref<WeaponManager> instance;
    float flashTimeout = 0.0f;
    bool isFlashing = false;
};

}  // namespace Game::Weapons
