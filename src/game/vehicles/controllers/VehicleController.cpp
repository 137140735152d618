/*
 * Runs the life cycle that the vehicle controllers share. Init ties the controller to a vehicle,
 * its rig and the player; DeInit undoes the tie and then calls back. In between, each step
 * regenerates the player and switches the engine according to the water. The rig either belongs to
 * the vehicle, and is moved under the controller and later put back, or comes from the pool and
 * returns there.
 */
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/city/props/SurfaceEnvironment.h"
#include "game/combat/visuals/CrashEffect.h"
#include "game/foundation/audio/RadioManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/sensors/WaterSensor.h"
#include "game/player/stats/StatsList.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/rigs/CarSpecific.h"
#include "game/vehicles/rigs/VehicleSound.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/events/FeedbackPlayer.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::RadioManager;
using Kr::Scripts::CrashEffect;
using Kr::Scripts::GlobalVariables;
using Kr::Scripts::SurfaceEnvironment;

namespace {

/// Waits a frame, because the controller may be on its way into the pool.
Routine PutRigBack(Ref<SceneObject> rig, Ref<SceneObject> vehicle) {
    co_await NextFrame();
    if (!rig || !vehicle) co_return;
    rig->SetParent(vehicle, Keep::LocalPose);
    rig->SetLocalPosition(Vec3::Zero);
}

}  // namespace

void VehicleController::Init(Ref<Vehicle::DrivableVehicle> vehicle) {
    BorrowRig(*vehicle);
    MainRigidbody = vehicle->MainRigidbody();
    // Read before ApplyCenterOfMass is called below, to keep the value from before the vehicle's
    // own point is applied.
    primordialCenterOfMass = MainRigidbody->CenterOfMass();
    DrivableVehicle = vehicle;
    GlobalVariables::Instance()->SetPlayerVehicle(vehicle);
    player = Driving::Hero();
    vehicle->ApplyCenterOfMass(vehicle->VehiclePoints.CenterOfMass);
    StartEngineSound();
    driverInVehicle = false;
    IsInitialized = true;
    Driving::Show(vehicle->Wheels, true);
}

void VehicleController::BorrowRig(Vehicle::DrivableVehicle& vehicle) {
    if (!vehicle.VehicleSpecificPrefab) return;
    const bool placed = vehicle.IsLocalVehicleSpecific();
    VehicleSpecific =
        placed ? vehicle.VehicleSpecificPrefab : PoolManager::Instance()->GetFromPool(vehicle.VehicleSpecificPrefab);
    vehicle.SetVehicleSpecific(VehicleSpecific);
    SceneObject& rig = VehicleSpecific->Object();
    rig.SetParent(Object(), Keep::LocalPose);
    // A rig of the vehicle's own keeps its local rotation; a pooled one starts unrotated, whatever
    // its last user left.
    rig.SetLocalPose(Vec3::Zero, placed ? rig.LocalRotation() : Quat::Identity);
    rig.SetActive(true);
}

void VehicleController::StartEngineSound() {
    const auto sounds = DrivableVehicle->SoundsPrefab;
    if (!EngineAudioSource || !sounds || sounds->EngineSounds.empty() || !sounds->EngineSounds.front()) return;
    const auto rig = DrivableVehicle->VehicleSpecificPrefab.As<CarSpecific>();
    if (!rig || rig->EngineSounds.empty()) return;
    EngineAudioSource->Clip = rig->EngineSounds.front();
    EngineAudioSource->Play();
}

void VehicleController::DeInit() {
    driverInVehicle = false;
    // Goes through the virtual overload, so a derived controller's own exit runs here too.
    DeInit([] {});
}

void VehicleController::DeInit(std::function<void()> callbackAfterDeInit) {
    IsInitialized = false;
    if (DrivableVehicle) DrivableVehicle->ShowWheel(false);
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->Clip = nullptr;
    }
    MainRigidbody = nullptr;
    // Must come before DrivableVehicle is cleared, since the vehicle decides whether the rig is
    // put back or pooled.
    ReleaseRig();
    DrivableVehicle = nullptr;
    if (callbackAfterDeInit) callbackAfterDeInit();
}

void VehicleController::ReleaseRig() {
    // Taking the rig out of the member makes a second call do nothing.
    const auto rig = std::exchange(VehicleSpecific, nullptr);
    if (!rig) return;
    const auto pool = PoolManager::Instance();
    if (DrivableVehicle && DrivableVehicle->IsLocalVehicleSpecific()) {
        // The next controller may have taken it over during a slow exit.
        if (!rig->Object().IsUnder(Object())) return;
        rig->Object().SetActive(false);
        // The pool runs the routine, so it does not depend on this controller, which may itself be
        // pooled by then.
        pool->StartRoutine(PutRigBack(rig->Object(), DrivableVehicle->Object()));
        return;
    }
    // A vehicle that already has another rig keeps it.
    if (DrivableVehicle && DrivableVehicle->VehicleSpecific() == rig) DrivableVehicle->SetVehicleSpecific(nullptr);
    if (rig->Object().IsUnder(Object())) pool->ReturnToPool(rig);
}

void VehicleController::EachStep() {
    if (!IsInitialized) return;
    RegeneratePlayer();
    const auto sensor = DrivableVehicle->WaterSensor;
    if (sensor && sensor->InWater() && DrivableVehicle->DeepInWater()) {
        Drowning();
    } else {
        // Repeated on each step outside deep water, so an engine that drowned is enabled again
        // once the vehicle is out.
        EnableEngine();
    }
}

void VehicleController::RegeneratePlayer() {
    player->stats.stamina.DoFixedUpdate();
    player->Health->DoFixedUpdate();
}

float VehicleController::PlayerStat(StatsList stat) const {
    return player->stats.GetPlayerStat(stat);
}

bool VehicleController::MayLeave() const {
    return DrivableVehicle && !player->IsTransformer && GlobalVariables::blockInput <= 0 &&
           DrivableVehicle->BlockInteractVehicle() <= 0;
}

void VehicleController::DisableEngine() {
    // Only the change from running to stopped goes on, so repeated calls, such as one per step
    // under water, leave the radio alone.
    if (!std::exchange(engineEnabled, false)) return;
    if (const auto radio = RadioManager::Instance()) radio->DisableRadio();
}

void VehicleController::Particles(const Contact& contact, bool enter) {
    if (!enter) return;
    const auto table = CrashEffect::Instance();
    if (!table) return;
    const auto surface = contact.OtherObject->GetComponent<SurfaceEnvironment>();
    const float strength = contact.Impulse.Length();
    const auto& rows = table->crashEffect;
    // Searching from the end lets later rows win. With limits 5 and 20 in that order, both fitting
    // the surface, an impulse of 12 skips 20 and takes 5; one of exactly 5 matches neither.
    const auto row = std::find_if(rows.rbegin(), rows.rend(), [&](const CrashConfig& effect) {
        // Without a surface component on the other object, only rows for "All" can match.
        return effect.speed < strength &&
               (effect.surface == "All" || (surface && surface->tagEnvironment == effect.surface));
    });
    if (row != rows.rend()) row->PlayerFeedback->PlayAt(contact.Point, 1);
}

}  // namespace Game::Vehicle
