/*
 * Gives helicopters and planes one way to borrow, fire and return their weapons, and leaves the
 * aiming of a shot to the pure virtual ShootFromWeapon. Arm comes first, since it needs the driver
 * who will own the weapons; Shooting then reads the buttons, and DeInit ends the loan.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {
class RangeWeaponProjectile;
class RangedWeapon;
class Weapon;
}  // namespace Game::Weapons

namespace Game::Vehicle {

class VehicleStatus;

/// What the guns of helicopters and planes share: a minigun, and rockets that leave their mounts in turn.
class FlyerGunController : public Engine::Component {
public:
    static constexpr const char* MinigunShootStateName = "Fire";
    static constexpr const char* LauncherShootStateName = "Fire2";
    // These four go to ShootFromWeapon as its x and y limits; rockets get a much narrower sideways
    // one, 10 against 45.
    static constexpr float MinigunXMaxAngle = 45;
    static constexpr float MinigunYMaxAngle = 70;
    static constexpr float LauncherXMaxAngle = 10;
    static constexpr float LauncherYMaxAngle = 70;

    Engine::Ref<Engine::SceneObject> MinigunPrefab;
    Engine::Ref<Engine::SceneObject> LauncherPrefab;
    // Must not be empty when Arm runs; rockets leave from these points in list order, starting
    // with the first.
    std::vector<Engine::Ref<Engine::SceneObject>> launcherPoints;

    Engine::Ref<Game::Weapons::RangedWeapon> MinigunInstance() const { return minigunInstance; }
    Engine::Ref<Game::Weapons::RangeWeaponProjectile> LauncherInstance() const { return launcherInstance; }
    virtual void DeInit();
    void InflictDamageEvent(Engine::Ref<Game::Weapons::Weapon> weapon,
                            Engine::Ref<Game::Character::CharacterController::HitEntity> owner,
                            Engine::Ref<Game::Character::CharacterController::HitEntity> victim, Engine::Vec3 hitPos,
                            Engine::Vec3 hitVector, float defenceReduction);
    // Bound to the attack events of both weapons; the launcher has LauncherAttackEvent besides.
    void OverallWeaponAttackEvent(Engine::Ref<Game::Weapons::Weapon> weapon);
    void LauncherAttackEvent(Engine::Ref<Game::Weapons::Weapon> weapon);
    void Shooting();
    virtual void ShootFromWeapon(Engine::Ref<Game::Weapons::RangedWeapon> weapon, float xMaxAngle, float yMaxAngle) = 0;

    void WhenAwake() override;

protected:
    /// Borrows both weapons and mounts them.
    void Arm(Engine::Ref<Game::Character::CharacterController::HitEntity> driver,
             Engine::Ref<Engine::SceneObject> minigunPoint);
    void FireRocket();
    /// Keeps a shot from leaving backwards, and its sideways and upward parts within limits.
    static Engine::Vec3 Confine(const Engine::SceneObject& body, Engine::Vec3 direction, float xLimit, float yLimit);

    // Both weapons are null before Arm and after DeInit, and Shooting relies on that.
    Engine::Ref<Game::Weapons::RangedWeapon> minigunInstance;
    Engine::Ref<Game::Weapons::RangeWeaponProjectile> launcherInstance;
    // Arm leaves this alone; a derived class that needs it fills it in.
    Engine::Ref<VehicleStatus> vehStatus;
    Engine::Ref<Engine::AudioSource> audioSource;
    int currentLauncherPointIndex = 0;
};

}  // namespace Game::Vehicle
