/*
 * Declares the component that groups a mech's weapons: two RangedWeapon references for the lasers,
 * one RangeWeaponProjectile for the launcher, and the recharge image, vehicle status and mech they
 * work with. Init takes the mech and its driver, and DeInit is its counterpart. Each weapon kind
 * has its own set-up method and its own shooting method, so one can be changed without the other.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {
// Forward declarations are enough here because the class holds and passes these types by Ref; a
// source file that uses their members needs the full headers.
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Vehicle {
class VehicleStatus;
}  // namespace Game::Vehicle

namespace Game::Weapons {
class RangeWeaponProjectile;
class RangedWeapon;
class Weapon;
}  // namespace Game::Weapons

namespace Game::Mech {

class DrivableMech;

/// A mech's two lasers and its missile launcher.
class MechGunController : public Engine::Component {
public:
    static constexpr const char* FirstWeaponShootStateName = "Fire";
    static constexpr const char* SecondWeaponShootStateName = "Fire2";

    // Off by default, so a mech has to opt in to the limit given by PermittedAngleForShooting.
    bool LimitedShotDirections = false;
    int PermittedAngleForShooting = 25;  ///< Degrees.
    // Both masks start with all layers, so a mask that nobody sets leaves no layer out.
    Engine::LayerMask WeaponLayerMask = Engine::LayerMask::All();
    Engine::LayerMask GroundLayerMask = Engine::LayerMask::All();
    Engine::Ref<Engine::SceneObject> RangedWeaponPrefab;
    Engine::Ref<Engine::SceneObject> LauncherPrefab;

    void Init(Engine::Ref<DrivableMech> drivableMech,
              Engine::Ref<Game::Character::CharacterController::HitEntity> driver);
    void InitLauncher();
    void InitRangedWeapons();
    void DeInit();
    // Being const, this can be asked before a shot without changing the state of the guns.
    bool DirectionPermittedForShooting(Engine::Vec3 shootingDirection) const;
    void Shooting();
    void ShootFromRangeWeaponProjectile();
    void ShootFromRangedWeapons();
    void HomingMissileLaunch(Engine::Ref<Game::Character::CharacterController::HitEntity> hitEntity,
                             Engine::Vec3 targetPosition);
    void UpdateRechargeIndicator();
    void WeaponAttackEvent(Engine::Ref<Game::Weapons::Weapon> weapon);
    void InflictDamageEvent(Engine::Ref<Game::Weapons::Weapon> weapon,
                            Engine::Ref<Game::Character::CharacterController::HitEntity> owner,
                            Engine::Ref<Game::Character::CharacterController::HitEntity> victim, Engine::Vec3 hitPos,
                            Engine::Vec3 hitVector, float defenceReduction);
    void OverallWeaponAttackEvent(Engine::Ref<Game::Weapons::Weapon> weapon);

    void WhenAwake() override;
    void EachFrame() override;

private:
    // Takes one mounting point and gives back one weapon, so the two lasers need a call each.
    Engine::Ref<Game::Weapons::RangedWeapon> MountLaser(Engine::Ref<Engine::SceneObject> point);

    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Game::Weapons::RangedWeapon> rangedWeapon1;
    Engine::Ref<Game::Weapons::RangedWeapon> rangedWeapon2;
    Engine::Ref<Game::Weapons::RangeWeaponProjectile> rangeWeaponProjectile;
    Engine::Ref<Engine::Gui::Image> RechargeIndicator;
    Engine::Ref<Game::Vehicle::VehicleStatus> vehStatus;
    Engine::Ref<DrivableMech> currentMech;
};

}  // namespace Game::Mech
