/*
 * Swaps a respawner's template once the vehicle it controls is out of use. SetNewObject starts a
 * routine that waits frame by frame, returns the old object to the pool if asked, sets the new
 * template and calls Respawn. A respawner that is inactive by then keeps the new template for its
 * next enabling.
 */
#include "game/city/props/ControlableObjectRespawner.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/traffic/TrafficCar.h"

namespace Game::GlobalComponent {

using namespace Engine;
using Vehicle::DrivableVehicle;

void ControlableObjectRespawner::SetNewObject(Ref<SceneObject> newObject, RespawnedObjectType newObjectType,
                                              bool instantReturn) {
    if (!newObject) return;
    // The pool hosts the wait, since the stash may have switched this object off.
    PoolManager::Instance()->StartRoutine(Swap(newObject, newObjectType, instantReturn));
}

bool ControlableObjectRespawner::IsVehicleInUse() const {
    const auto vehicle = ExtensionMethods::MyGetComponent<DrivableVehicle>(controlledObject);
    if (!vehicle) return false;
    const auto hero = Kr::Scripts::GlobalVariables::Instance()->MainCharacter();
    return vehicle->AnimationVehicle() > 0 || (hero && hero->Object().IsUnder(controlledObject));
}

Routine ControlableObjectRespawner::Swap(Ref<SceneObject> newObject, RespawnedObjectType newObjectType,
                                         bool instantReturn) {
    while (IsVehicleInUse()) co_await NextFrame();
    // The return comes before Respawn, which spawns only when controlledObject is empty. Without
    // instantReturn, an object still held stays, and the new template serves a later spawn.
    if (instantReturn && controlledObject) PoolManager::Instance()->ReturnToPool(controlledObject);
    ObjectPrefab = newObject;
    if (newObjectType != RespawnedObjectType::None) ObjectType = newObjectType;
    // Backdates the loss so that Respawn's time check passes now: at time 100 with a RespawnTime
    // of 60 this gives -20.
    lostControllTime = Time::Now() - 2 * RespawnTime;
    if (IsActiveAndEnabled()) Respawn();

    const auto vehicle = ExtensionMethods::MyGetComponent<DrivableVehicle>(controlledObject);
    if (!vehicle) co_return;
    if (const auto traffic = vehicle->GetComponent<Waypoints::TrafficCar>()) traffic->SetEnabled(false);
    vehicle->MainRigidbody()->SetUsesGravity(true);
}

}  // namespace Game::GlobalComponent
