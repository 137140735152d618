#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {
class RangeWeaponProjectile;
class Weapon;
}  // namespace Game::Weapons

namespace Game::Vehicle {

class DrivableTank;
class TankController;

/// A tank's turret and gun, whoever aims them.
class TurretGun : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Tower;
    Engine::Ref<Engine::SceneObject> MainGun;
    Engine::Ref<Engine::SceneObject> MainGunOut;
    Engine::Ref<Engine::SceneObject> LauncherPrefab;
    int FirekickForce = 500;
    int RotationTorque = 100;
    int MainGunSlerpSpeed = 5;
    float MaximumAngularVelocity = 1;
    int MaximumRotaitonLimit = 160;  ///< Degrees to each side.
    float MinElevationLimit = 10;    ///< Degrees.
    float MaxElevationLimit = 25;    ///< Degrees.
    bool UseLimitsForRotation = true;

    /// Loads the gun; does nothing while it is loaded.
    virtual void Init(Engine::Ref<DrivableTank> tank,
                      Engine::Ref<Game::Character::CharacterController::HitEntity> driver);
    void DeInit();
    void JointConfiguration();
    void WeaponAttackEvent(Engine::Ref<Game::Weapons::Weapon> weapon);

protected:
    void ElevateBarrel(Engine::Vec3 target);
    void Fire();

    Engine::Ref<Engine::RigidBody> rigidBody;
    Engine::Ref<Engine::HingeJoint> joint;
    Engine::Ref<Game::Weapons::RangeWeaponProjectile> tankWeapon;
    Engine::Ref<TankController> currTankController;
};

}  // namespace Game::Vehicle
