/*
 * Fills its spot with a pooled copy of the template when Respawn is called, provided that none is
 * held and the wait is over. Spawn takes the object from the pool and registers Lose for its
 * return; Lose lets go of it and sets the time from which the next spawn is due. Nothing here
 * counts that time down, so a spawn that falls due waits for the next call of Respawn.
 */
#include "game/city/props/ObjectRespawner.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/economy/pickups/CollectionPickUpsManager.h"
#include "game/economy/pickups/CollectionPickup.h"
#include "game/economy/pickups/PickUp.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/traffic/TrafficCar.h"

namespace Game::GlobalComponent {

using namespace Engine;
using Character::CharacterController::HitEntity;
using Enemy::BaseNPC;

namespace {

// Called for every spawned object, so one without a DrivableVehicle leaves early and keeps its
// tag.
void PrepareVehicle(Ref<SceneObject> object, Ref<SceneObject> vehicleTemplate) {
    if (const auto traffic = object->GetComponent<Waypoints::TrafficCar>()) traffic->SetEnabled(false);
    const auto vehicle = object->GetComponent<Vehicle::DrivableVehicle>();
    if (!vehicle) return;
    object->SetTag("Player");
    vehicle->SetVehiclePrefab(vehicleTemplate);
    Kr::Scripts::GlobalVariables::Instance()->SetPlayerSpawnVehicle(vehicle);
    vehicle->ForceInitColor();
}

}  // namespace

void ObjectRespawner::WhenEnabled() {
    Respawn();
}

void ObjectRespawner::Respawn() {
    // The exchange reads the old flag as it sets it, so Prepare runs at most once.
    const bool isFirstTime = !std::exchange(awaked, true);
    if (!ObjectPrefab) return;
    if (isFirstTime) Prepare();
    // lostControllTime starts at 0, so the first spawn is due at once.
    if (!controlledObject && Time::Now() >= lostControllTime) {
        if (ObjectType == RespawnedObjectType::CollectionItem && isTaken) return;
        Spawn();
    }
    if (!controlledObject) return;

    controlledObject->SetParent(Object().Parent());
    controlledObject->SetActive(true);
    if (ObjectType == RespawnedObjectType::CollectionItem)
        CollectionPickUpsManager::Instance()->OnPickupCreate(this, controlledObject);
    if (DebugVal) {
        Log::Info("controlledObject = {}", controlledObject->Name());
        Log::Info("respawner = {}", Object().Name());
    }
}

void ObjectRespawner::Prepare() {
    if (Object().ChildCount() > 0) Destroy(Object().Child(0));
    if (!ObjectPrefab->GetComponent<PickUps::CollectionPickup>()) return;
    // Overrides the ObjectType that was set, and does so before Respawn tests it against isTaken.
    SetCollectionRespawner();
    if (DebugVal) Log::Info("isTaken = {}", isTaken);
}

void ObjectRespawner::Spawn() {
    const auto pool = PoolManager::Instance();
    controlledObject = pool->GetFromPool(ObjectPrefab, Object().Position(), Object().Rotation());
    PrepareVehicle(controlledObject, ObjectPrefab);
    // Cleared for each spawn, or a pick-up of the previous object would make Lose impose the wait
    // on this one.
    pickUpTaken = false;
    if (ObjectType == RespawnedObjectType::Entity) {
        if (const auto npc = controlledObject->GetComponentInChildren<BaseNPC>()) GiveBrain(npc);
    } else if (const auto pickUp = controlledObject->GetComponent<PickUps::PickUp>()) {
        pickUp->onPickUp.Add(this, [this] { pickUpTaken = true; });
    }
    pool->AddBeforeReturnEvent(controlledObject, this, &ObjectRespawner::Lose);
}

void ObjectRespawner::GiveBrain(Ref<Game::Enemy::BaseNPC> npc) const {
    using Kind = BaseNPC::NPCControllerType;
    npc->QuietControllerType = Kind::Simple;
    Ref<Enemy::BaseControllerNPC> brain;
    npc->ChangeController(SpawnGuardNpc ? Kind::Smart : Kind::Simple, brain);
    // Guard and maniac settings apply only if the new controller is a SmartHumanoidController;
    // with another kind the cast is empty and they are passed over.
    if (const auto fighter = brain.As<Enemy::SmartHumanoidController>()) {
        if (!SpawnGuardNpc) fighter->InitBackToDummyLogic();
        fighter->IsFCKingManiac = SpawnManiacNpc || SpawnGuardNpc;
    }
}

void ObjectRespawner::Lose(Ref<SceneObject> returned) {
    // The pool may hand the object out again, and a handler left on it would then set pickUpTaken
    // here for someone else's pick-up.
    if (const auto pickUp = returned->GetComponent<PickUps::PickUp>()) pickUp->onPickUp.RemoveAll(this);
    const auto entity = returned->GetComponentInChildren<HitEntity>(Inactive::Include);
    const bool wasKilled = ObjectType == RespawnedObjectType::Entity && entity && entity->IsDead();
    // Only a killed entity or a taken pick-up costs the wait. With a RespawnTime of 60, a loss at
    // time 100 makes the next spawn due at 160 in those cases, and at 100 otherwise.
    lostControllTime = Time::Now() + (wasKilled || pickUpTaken ? RespawnTime : 0);
    controlledObject = nullptr;
}

}  // namespace Game::GlobalComponent
