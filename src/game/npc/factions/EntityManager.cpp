/*
 * Tracks registered entities in sets and answers questions about them by scanning those sets.
 * Register puts an entity among the enemies, OnDeath moves it to the killed ones, and a later
 * Register clears the killed mark again. An overall alarm is limited in time per disturber and
 * then goes out through the same radius search that other callers can use. Clearing an area sends
 * characters and vehicles back to the pool and tells the living ragdolls there to die soon.
 */
#include "game/npc/factions/EntityManager.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/player/body/Human.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/VehicleStatus.h"

namespace Game::Character::Extras {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::PlayerManager;
using Game::Enemy::BaseStatusNPC;
using Game::Enemy::RagdollStatus;
using Game::Factions::Faction;
using Game::GlobalComponent::PoolManager;
using Game::Vehicle::VehicleStatus;

namespace {

/// Seconds for which the hero's own vehicle outlasts a clearing.
constexpr float LastVehicleDelay = 1.0f;

// The null test comes first, so callers may pass the result of a failed cast. The edge of the
// radius counts as inside.
bool IsActiveWithin(const Component* entity, Vec3 point, float radius) {
    return entity && entity->Object().IsActiveInScene() && Vec3::Distance(entity->Object().Position(), point) <= radius;
}

void ReturnVehicle(Ref<SceneObject> vehicle) {
    const auto last = PlayerInteractionsManager::Instance()->LastDrivableVehicle();
    if (!vehicle || !last) return;
    if (vehicle == last->Object()) {
        PoolManager::Instance()->ReturnToPoolWithDelay(vehicle, LastVehicleDelay);
    } else {
        PoolManager::Instance()->ReturnToPool(vehicle);
    }
}

}  // namespace

EntityManager* EntityManager::Instance() {
    static EntityManager instance;
    return &instance;
}

void EntityManager::Register(Ref<HitEntity> enemy) {
    enemies.insert(enemy);
    // A body that is registered again after a death counts as alive, so its old killed mark has to
    // go.
    killedEntities.erase(enemy);
}

void EntityManager::RegisterPlayer(Ref<HitEntity> player) {
    players.insert(player);
}

void EntityManager::RegisterLivingRagdoll(Ref<RagdollStatus> ragdoll) {
    livingRagdolls.insert(ragdoll);
}

void EntityManager::UnregisterRagdoll(Ref<RagdollStatus> ragdoll) {
    livingRagdolls.erase(ragdoll);
}

void EntityManager::OnDeath(Ref<HitEntity> enemy) {
    // Only a kill whose last hit came from the player is announced. The event goes out before the
    // sets change, so listeners still find the victim among the enemies.
    if (PlayerKillEvent.HasListeners() && enemy->LastHitOwner() &&
        enemy->LastHitOwner() == PlayerInteractionsManager::Instance()->Player()) {
        PlayerKillEvent.Raise(enemy);
    }
    enemies.erase(enemy);
    killedEntities.insert(enemy);
}

Ref<HitEntity> EntityManager::Player() const {
    for (const auto& player : players) {
        // Remote humans are passed over, so the result is the first local one, or null when there
        // is none.
        if (const auto human = player.As<Human>(); human && !human->Remote()) return player;
    }
    return nullptr;
}

bool EntityManager::EntityWasKilled(Ref<HitEntity> entity) const {
    return killedEntities.contains(entity);
}

Ref<HitEntity> EntityManager::Find(Vec3 pos, float radius, const std::string& ignoreTag) const {
    Ref<HitEntity> nearest;
    // Distances are compared squared, which saves a root. With a radius of 10 the limit starts at
    // 100; an entity 6 away lowers it to 36, and after that only something nearer than 6 can
    // replace it. An entity exactly at the radius is not found.
    float nearestRange = Math::Square(radius);
    for (const auto& entity : enemies) {
        if (!entity || entity->Object().Tag() == ignoreTag) continue;
        if (const float range = (entity->Object().Position() - pos).SqrLength(); range < nearestRange) {
            nearest = entity;
            nearestRange = range;
        }
    }
    return nearest;
}

std::vector<Ref<BaseStatusNPC>> EntityManager::FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                                  bool onPlayerSignlineOnly) const {
    std::vector<Ref<BaseStatusNPC>> found;
    for (const auto& entity : enemies) {
        const auto npc = entity.As<BaseStatusNPC>();
        // This test also rejects entities that are not NPCs, because the cast then gives null. It
        // must stay before the read of the faction.
        if (!IsActiveWithin(npc.Get(), aroundPosition, radius) || npc->Faction == Faction::Player) continue;
        // The sight line is checked last, and only on request, for NPCs that have passed the other
        // tests.
        if (!onPlayerSignlineOnly || PlayerManager::Instance()->OnPlayerSignline(entity, radius)) found.push_back(npc);
    }
    return found;
}

void EntityManager::OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vec3 position, float range) {
    if (!disturber) return;
    if (const float* lastAlarm = Lookup(overallCallers, disturber)) {
        // An alarm at 10.0 blocks one at 11.5 but not one at 12.0. A blocked call leaves the
        // stored time alone, so repeated calls do not lengthen the wait.
        if (Time::Now() < *lastAlarm + CallOverallReloadTime) return;
    } else {
        // A missing entry means that no hook is set for this disturber yet. The hook erases the
        // entry when the body goes back to the pool, so its next use starts without a wait and
        // sets a new hook. Later alarms find the entry and add no second hook.
        PoolManager::Instance()->AddBeforeReturnEvent(
            disturber, [this, disturber](Ref<SceneObject>) { overallCallers.erase(disturber); });
    }
    overallCallers[disturber] = Time::Now();
    for (const auto& npc : FindAllClosestNPCs(position, range, true)) {
        // Neither party to the incident is alerted to it.
        if (npc && npc != disturber && npc != victim) npc->OnStatusAlarm(disturber, victim);
    }
}

void EntityManager::SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim) {
    if (const auto npc = victim.As<BaseStatusNPC>(); npc && disturber) npc->OnStatusAlarm(disturber, nullptr);
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) {
    // A copy, because a wave replaces a returned member at once.
    const auto present = enemies;
    for (const auto& entity : present) {
        if (!IsActiveWithin(entity.Get(), point, radius)) continue;
        if (entity.Is<BaseStatusNPC>()) {
            PoolManager::Instance()->ReturnToPool(entity);
        } else if (entity.Is<VehicleStatus>()) {
            // The registered entity is only the part with the status; the parent object is what
            // gets returned as the vehicle.
            ReturnVehicle(entity->Object().Parent());
        }
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius) {
    for (const auto& ragdoll : livingRagdolls) {
        if (IsActiveWithin(ragdoll.Get(), point, radius)) ragdoll->DieSoon();
    }
}

}  // namespace Game::Character::Extras
