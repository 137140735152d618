#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vec3.h"
#include "game/player/damage/CastResult.h"

namespace Game::Weapons {
class RangedWeapon;
}  // namespace Game::Weapons

namespace Kr::Scripts {
class KrCharacter;
}  // namespace Kr::Scripts

namespace Game::Character::CharacterController {

class HitEntity;

/// Casts shots, from the camera or from a point, and keeps the auto-aim option.
class TargetManager : public Engine::Component {
public:
    static constexpr float VehiclePierceRange = 4.0f;  ///< Metres.
    static constexpr const char* AutoAimKey = "AutoAim";

    Engine::LayerMask ShootingLayerMask;
    float autoAimPositioningSpeed = 1.0f;  ///< Per second.
    Engine::Vec3 crosshairImagePosition;   ///< On the screen.
    bool UseAutoAim = false;
    Engine::Ref<Engine::Gui::Toggle> AutoAimToggle;
    Engine::Ref<Engine::SceneObject> AutoAimTarget;
    Engine::Ref<Engine::Camera> Camera;
    Engine::Vec3 HumanoidWeaponHoldPosition{0.0f, 1.0f, 0.0f};  ///< From the owner's position, in world axes.

    static Engine::Ref<TargetManager> Instance() { return instance; }
    Engine::Vec3 RopeAimPosition() const { return ropeAimPosition; }
    Engine::Vec3 TargetLocalOffset() const;

    CastResult CastWithRay(Engine::Ref<HitEntity> owner, const Engine::Ray& ray, float maxDistance);
    CastResult ShootFromCamera(Engine::Ref<HitEntity> owner, Engine::Vec3 scatter, Engine::Vec3& shotDirection,
                               float maxShotDistance, Engine::Ref<Weapons::RangedWeapon> weapon, bool humanoidShoot);
    CastResult ShootFromCamera(Engine::Ref<HitEntity> owner, Engine::Vec3 scatter,
                               Engine::Ref<Weapons::RangedWeapon> weapon);
    CastResult ShootAt(Engine::Ref<HitEntity> owner, Engine::Vec3 direction, float maxDistance);
    CastResult ShootFromAt(Engine::Ref<HitEntity> owner, Engine::Vec3 fromPos, Engine::Vec3 direction,
                           float maxDistance);
    Engine::Ray GetCameraScreenPointToRay() const;

    void LoadAutoAim();
    void ChangeAutoAim();
    void SaveAutoAim();
    /// The HUD draws the crosshair, so there is nothing to refresh here.
    void UpdateCrosshair() {}

    void WhenAwake() override { instance = this; }
    void WhenStarted() override;
    void EachFrame() override;

private:
    /// The camera set here, or else the registered main camera.
    Engine::Camera& View() const;

    static inline Engine::Ref<TargetManager> instance;

    Engine::Vec3 ropeAimPosition;
    Engine::Ref<Kr::Scripts::KrCharacter> player;
    Engine::Vec3 autoAimOffset;  ///< In the target's own axes.
};

}  // namespace Game::Character::CharacterController
