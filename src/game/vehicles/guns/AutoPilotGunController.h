#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {
class RangeWeaponProjectile;
class Weapon;
}  // namespace Game::Weapons

namespace Game::Vehicle {

class Autopilot;
class DrivableTank;
class TankController;

/// Aims and fires the gun of a tank that hunts the hero.
class AutoPilotGunController : public Engine::Component {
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
    float rangeAttack = 225;  ///< Square metres.
    Engine::Ref<Autopilot> m_AutoPilot;

    void Setup();
    void Init(Engine::Ref<DrivableTank> drivableTank,
              Engine::Ref<Game::Character::CharacterController::HitEntity> driver);
    void DeInit();
    void JointConfiguration();
    void MoveBarrel(Engine::Vec3 targetWorldPosition);
    void Shooting(Engine::Vec3 target);
    void WeaponAttackEvent(Engine::Ref<Game::Weapons::Weapon> weapon);

private:
    Engine::Ref<Engine::RigidBody> rigidBody;
    Engine::Ref<Engine::HingeJoint> joint;
    Engine::Ref<Game::Weapons::RangeWeaponProjectile> tankWeapon;
    Engine::Ref<TankController> currTankController;
    float inputSteer = 0;
    bool isInit = false;
};

}  // namespace Game::Vehicle
