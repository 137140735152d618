/*
 * Runs a helicopter's rotors, wind effect, blade sound and drag from one value, the blade speed,
 * and lends it guns while someone flies. Drive and DummyDrive both take a gun controller from the
 * pool; GetOut and DeInit give it back. Without a controller the blades run down by themselves.
 */
#include "game/vehicles/kinds/DrivableHelicopter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/body/Player.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/HelicopterController.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/guns/HelicopterGunController.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::GlobalComponent::PoolManager;

void DrivableHelicopter::WhenAwake() {
    DrivableVehicle::WhenAwake();
    bladesAudioSource = GetComponentInChildren<AudioSource>();
    if (bladesAudioSource) bladesAudioSource->Stop();
    // Read from the controller's template, because no controller exists yet at this point.
    maxBladeRotateSpeed = VehicleControllerPrefab->GetComponent<HelicopterController>()->MaxBladesRotateSpeed;
    Driving::Show(windEffect, false);
    // Detached so that the effect does not tilt and climb with the body; TurnRotors places it
    // instead.
    if (windEffect) windEffect->SetParent(nullptr);
}

void DrivableHelicopter::Init() {
    DrivableVehicle::Init();
    bladesRotateSpeed = 0;
    if (windEffect) windEffect->SetParent(nullptr);
}

void DrivableHelicopter::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGuns();
    // Attached again so that the effect stays with the helicopter while it is out of use.
    if (windEffect) windEffect->SetParent(Object());
}

bool DrivableHelicopter::IsGrounded() const {
    const auto pilot = Controller().As<HelicopterController>();
    // Without a helicopter controller it counts as grounded.
    return !pilot || pilot->IsGrounded();
}

void DrivableHelicopter::Drive(Ref<Player> driver) {
    DrivableVehicle::Drive(driver);
    DummyDrive(driver);
}

void DrivableHelicopter::DummyDrive(Ref<HitEntity> driver) {
    if (!GunController) return;
    // Drive may follow a computer pilot's DummyDrive, so guns still mounted go back before new
    // ones are taken.
    ReturnGuns();
    const auto pool = PoolManager::Instance();
    gunControllerLocal = pool->GetFromPool<HelicopterGunController>(GunController);
    // Registered with the pool, so the guns are shut down whoever returns them.
    pool->AddBeforeReturnEvent(gunControllerLocal, [guns = gunControllerLocal](Ref<SceneObject>) { guns->DeInit(); });
    Driving::Mount(gunControllerLocal->Object(), Object());
    gunControllerLocal->Init(this, driver);
}

void DrivableHelicopter::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGuns();
}

void DrivableHelicopter::ReturnGuns() {
    // A computer pilot may have given them back already.
    const auto guns = std::exchange(gunControllerLocal, nullptr);
    // Guns that hang elsewhere are no longer this helicopter's to return.
    if (guns && guns->Object().IsUnder(Object())) PoolManager::Instance()->ReturnToPool(guns);
}

bool DrivableHelicopter::AddObstacle() {
    // The additional obstacles appear only if the base class did add its own.
    if (!DrivableVehicle::AddObstacle()) return false;
    Driving::Show(AdditionalObstacles, true);
    return true;
}

void DrivableHelicopter::RemoveObstacle() {
    DrivableVehicle::RemoveObstacle();
    Driving::Show(AdditionalObstacles, false);
}

void DrivableHelicopter::EachStep() {
    DrivableVehicle::EachStep();
    TurnRotors();
    // The share of full speed: blades at 5 of 10 give 0.5, which halves the drag and sets the hum.
    const float power = bladesRotateSpeed / maxBladeRotateSpeed;
    Driving::Hum(bladesAudioSource, power);
    MainRigidbody()->Drag = RigidbodyMaxDrag * power;
}

void DrivableHelicopter::TurnRotors() {
    // Comes before the early return, or the wind would stay visible after the blades stop.
    Driving::Show(windEffect, bladesRotateSpeed > 0);
    if (bladesRotateSpeed <= 0) return;
    // Loses one unit of speed per second and stops at zero; ignoreController suspends this for
    // blades driven by something else.
    if (!Controller() && !ignoreController) bladesRotateSpeed = std::max(0.0f, bladesRotateSpeed - Time::Delta());
    BigBlade->Rotate(Vec3::Up, bladesRotateSpeed);
    SmallBlade->Rotate(Vec3::Right, bladesRotateSpeed);
    if (windEffect) windEffect->SetPosition(Object().Position().Flat());
}

}  // namespace Game::Vehicle
