/*
 * Declares the shared register of fighters, players and ragdolls, through which other code reports
 * births and deaths, searches for characters nearby, raises alarms and clears areas. Entities must
 * be registered before the searches can see them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Containers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {
class BaseStatusNPC;
class RagdollStatus;
}  // namespace Game::Enemy

namespace Game::Character::Extras {

/// Knows who is alive and who was killed, and spreads alarms among the characters.
class EntityManager {
public:
    using PlayerKill = Engine::Event<Engine::Ref<CharacterController::HitEntity>>;

    static constexpr float CallOverallReloadTime = 2.0f;  ///< Seconds between two alarms about one disturber.

    // Raised with the victim, and only when the player made the last hit.
    PlayerKill PlayerKillEvent;

    // Created on the first call and the same object from then on; the result is not null.
    static EntityManager* Instance();

    // Also takes the entity out of the killed ones, so a reused body starts afresh.
    void Register(Engine::Ref<CharacterController::HitEntity> enemy);
    void RegisterPlayer(Engine::Ref<CharacterController::HitEntity> player);
    void RegisterLivingRagdoll(Engine::Ref<Enemy::RagdollStatus> ragdoll);
    void UnregisterRagdoll(Engine::Ref<Enemy::RagdollStatus> ragdoll);
    void OnDeath(Engine::Ref<CharacterController::HitEntity> enemy);

    // The local player's entity, or null if no local human is registered.
    Engine::Ref<CharacterController::HitEntity> Player() const;
    // Stays true after a death until the same entity is registered again.
    bool EntityWasKilled(Engine::Ref<CharacterController::HitEntity> entity) const;
    // The nearest registered enemy strictly inside the radius whose tag differs from ignoreTag, or
    // null.
    Engine::Ref<CharacterController::HitEntity> Find(Engine::Vec3 pos, float radius,
                                                     const std::string& ignoreTag) const;
    // Skips inactive NPCs and those of the Player faction.
    std::vector<Engine::Ref<Enemy::BaseStatusNPC>> FindAllClosestNPCs(Engine::Vec3 aroundPosition, float radius,
                                                                      bool onPlayerSignlineOnly) const;

    // Alerts NPCs in range that pass the sight line test, except the two parties. Does nothing
    // without a disturber or during the reload time.
    void OverallAlarm(Engine::Ref<CharacterController::HitEntity> disturber,
                      Engine::Ref<CharacterController::HitEntity> victim, Engine::Vec3 position, float range);
    // Alerts the victim alone, and passes it no victim in turn.
    void SingleAlarm(Engine::Ref<CharacterController::HitEntity> disturber,
                     Engine::Ref<CharacterController::HitEntity> victim);
    void ReturnToPoolAllEnemiesAroundPoint(Engine::Vec3 point, float radius);
    void ReturnAllLivingRagdollsAroundPoint(Engine::Vec3 point, float radius);

private:
    // Searches, alarms and area clearing read this set; OnDeath removes from it.
    Engine::OrderedSet<Engine::Ref<CharacterController::HitEntity>> enemies;
    Engine::OrderedSet<Engine::Ref<CharacterController::HitEntity>> players;
    Engine::OrderedSet<Engine::Ref<CharacterController::HitEntity>> killedEntities;
    Engine::OrderedSet<Engine::Ref<Enemy::RagdollStatus>> livingRagdolls;
    /// When each last raised an alarm.
    Engine::OrderedMap<Engine::Ref<CharacterController::HitEntity>, float> overallCallers;
};

}  // namespace Game::Character::Extras
