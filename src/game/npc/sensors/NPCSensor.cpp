/*
 * Passes what enters and leaves the trigger on to the fighter's target list, once the controller
 * is initialised. For a vehicle it also decides whether the driver, the vehicle or both become
 * targets.
 */
#include "game/npc/sensors/NPCSensor.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/npc/body/DriverStatus.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/VehicleStatus.h"

namespace Game::Character {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Vehicle::DrivableVehicle;

void NPCSensor::WhenTriggerEnters(Ref<Collider> other) {
    if (!SmartNpcController || !SmartNpcController->IsInited()) return;
    SmartNpcController->AddTarget(other->GetComponentInParent<HitEntity>());

    const auto vehicle = other->GetComponentInParent<DrivableVehicle>();
    if (!vehicle) return;
    // A driver who can be hurt is targeted himself; a protected one is reached through the
    // vehicle's status instead. An empty vehicle adds nothing here.
    if (vehicle->CurrentDriver) {
        if (vehicle->DriverIsVulnerable()) {
            SmartNpcController->AddTarget(vehicle->CurrentDriver, true);
        } else {
            SmartNpcController->AddTarget(vehicle->VehStatus());
        }
    }
    // Applies to empty vehicles as well, and adds the status again with the second argument set
    // even if the branch above has just added it.
    if (SmartNpcController->VehiclesAsTargets) {
        if (DebugLog && !vehicle->VehStatus()) Log::Info("Vehicle {} has no status", vehicle->Object().Name());
        SmartNpcController->AddTarget(vehicle->VehStatus(), true);
    }
}

void NPCSensor::WhenTriggerExits(Ref<Collider> other) {
    if (!SmartNpcController || !SmartNpcController->IsInited()) return;
    const auto entity = other->GetComponentInParent<HitEntity>();
    // Scenery without a HitEntity was no target, and the log line below needs the entity.
    if (!entity) return;
    SmartNpcController->RemoveTarget(entity, true);
    if (DebugLog) Log::Info("{} left the sight", entity->Object().Name());
}

}  // namespace Game::Character
