/*
 * Lets the player aim and fire a tank's gun while the engine runs. The fire button is polled each
 * frame, whereas barrel and turret move in the step. Both paths go through IsPowered first,
 * because the inherited Fire uses the weapon unchecked.
 */
#include "game/vehicles/guns/TankGunController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/camera/CameraWeapon.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/ranged/TargetManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/controllers/TankController.h"
#include "packages/input_map/Player.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::TargetManager;
using Kr::Scripts::GlobalVariables;

namespace {

constexpr float AimDistance = 50;   // Metres.
constexpr float TurretSpeed = 100;  // Degrees per second.

}  // namespace

void TankGunController::Init(Ref<DrivableTank> tank, Ref<HitEntity> driver) {
    // The base class has the same guard, but returning from it alone would let the line that adds
    // the recharge listener run again and double the sound.
    if (tankWeapon) return;
    TurretGun::Init(tank, driver);
    if (!AudioSource) AudioSource = GetComponent<Engine::AudioSource>();
    // The weapon exists only after TurretGun::Init, so the listener is added last.
    tankWeapon->RechargeStartedEvent.Add(this, [this] { tankWeapon->PlayRechargeSound(AudioSource); });
}

bool TankGunController::IsPowered() const {
    return tankWeapon && currTankController && currTankController->EngineEnabled();
}

void TankGunController::EachFrame() {
    if (IsPowered() && InputMap::Player::Main().Held(ShootStateName)) Fire();
}

void TankGunController::EachStep() {
    if (!IsPowered()) return;
    ElevateBarrel(GlobalVariables::Instance()->CameraWeapon()->pointAim);
    AimTurret();
}

void TankGunController::AimTurret() {
    // Only about the hull's up axis, or the hinge would pass the rest on to the hull.
    const Vec3 up = Object().Up();
    // The aim is the point 50 metres along the camera's ray.
    const Vec3 aim = TargetManager::Instance()->GetCameraScreenPointToRay().At(AimDistance);
    const Quat wanted = Quat::LookRotation(Vec3::ProjectOnPlane(aim - Tower->Position(), up), up);
    // The step is capped: with a delta of 0.02 seconds the turret turns at most 100 * 0.02 = 2
    // degrees.
    Tower->SetRotation(Quat::RotateTowards(Tower->Rotation(), wanted, TurretSpeed * Time::Delta()));
}

}  // namespace Game::Vehicle
