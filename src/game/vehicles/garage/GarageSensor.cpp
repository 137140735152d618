/*
 * Tracks vehicles through trigger events and spawns the requested one when the spot is free. A
 * request that finds the spot taken stays in newVehicle, and EachStep drives a retry through
 * SlowUpdate about once a second until it succeeds. Disabling stops the retries but keeps
 * newVehicle, so enabling tries again.
 */
#include "game/vehicles/garage/GarageSensor.h"

#include "engine/core/Containers.h"
#include "engine/physics/BoxCollider.h"
#include "game/city/props/ControlableObjectRespawner.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/body/VehicleSource.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::GlobalComponent::PoolManager;

void GarageSensor::WhenAwake() {
    constexpr float RetryPeriod = 1;  // Seconds.
    instance = this;
    slowUpdateProc = {[this] { SlowUpdate(); }, RetryPeriod};
}

void GarageSensor::WhenEnabled() {
    if (newVehicle) SpawnNewVehicle(newVehicle);
}

void GarageSensor::WhenDisabled() {
    spawnRequest = false;
}

void GarageSensor::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void GarageSensor::SlowUpdate() {
    if (spawnRequest) SpawnNewVehicle(newVehicle);
    garageOccupied = false;
}

void GarageSensor::WhenTriggerEnters(Ref<Collider> other) {
    const auto source = other->GetComponent<VehicleSource>();
    if (source && !Contains(enteredVehicles, source)) enteredVehicles.push_back(source);
}

void GarageSensor::WhenTriggerExits(Ref<Collider> other) {
    RemoveFirst(enteredVehicles, other->GetComponent<VehicleSource>());
}

void GarageSensor::SpawnNewVehicle(Ref<SceneObject> newVehiclePrefab) {
    newVehicle = newVehiclePrefab;
    if (CheckSpawnAvaible()) {
        // Reads and clears the pending flag in one go; the last argument below is thus true for a
        // request met at the first try and false for one that waited.
        const bool isRetry = std::exchange(spawnRequest, false);
        GarageRespawner->SetNewObject(std::exchange(newVehicle, nullptr), GlobalComponent::RespawnedObjectType::None,
                                      !isRetry);
    } else {
        GarageRespawner->ObjectPrefab = newVehicle;
        // While the sensor is disabled no retry is queued; WhenEnabled picks up newVehicle
        // instead.
        spawnRequest = IsActiveAndEnabled();
    }
}

bool GarageSensor::CheckSpawnAvaible() {
    if (garageOccupied) return false;
    // The list is emptied before the loop because survivors are pushed back into the same vector,
    // and growing it while iterating could invalidate the loop.
    for (const auto& source : std::exchange(enteredVehicles, {})) {
        // A vehicle that went into the pool here sent no exit, and may be anywhere by now.
        if (!IsOnSpot(source)) continue;
        const auto vehicle = source->RootVehicle();
        const bool holdsPlayer = Driving::Hero()->Object().IsUnder(vehicle->Object());
        // A vehicle stays listed, and so blocks the spot, if the hero is in it or the pool does
        // not take it.
        if (holdsPlayer || !PoolManager::Instance()->ReturnToPool(vehicle)) enteredVehicles.push_back(source);
    }
    return enteredVehicles.empty();
}

bool GarageSensor::IsOnSpot(Ref<VehicleSource> source) const {
    return source && source->Object().IsActiveInScene() &&
           source->SourceCollider()->WorldBounds().Intersects(GetComponent<Collider>()->WorldBounds());
}

}  // namespace Game::Vehicle
