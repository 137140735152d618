#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/Relations.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Events {
class GameEvent;
}  // namespace Game::Events

namespace Game::Factions {

class RelationManager;

/// Sent on the event bus after any of the player's standings has changed.
struct EventChangeRelationWithPlayer {};

/// Answers who is friend or foe, counts the player's crimes and lets the police forget them.
class FactionsManager : public Engine::Component {
public:
    static constexpr const char* PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr const char* PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    static constexpr float PolliceAttentionTime = 20.0f;       ///< Seconds without a crime before the police calm down.
    static constexpr float PoliceRelationWarmingValue = 0.5f;  ///< Points per second.

    Engine::Ref<Factions::RelationManager> m_RelationManager;
    Engine::Ref<Game::Events::GameEvent> m_RelationChangeEvent;

    /// Throws when no manager has woken.
    static Engine::Ref<FactionsManager> Instance();
    Engine::Ref<Factions::RelationManager> RelationManager() const { return m_RelationManager; }

    Relations GetRelations(Faction entityFaction, Faction targetFaction) const;
    Relations GetRelations(Engine::Ref<Character::CharacterController::HitEntity> entity,
                           Engine::Ref<Character::CharacterController::HitEntity> target) const;
    Relations GetPlayerRelations(Faction faction) const;
    float GetPlayerRelationsValue(Faction faction) const;
    float GetPlayerRelationNormalized(Faction faction) const;
    Relations GetNPCRelations(Faction firstFac, Faction secondFac) const;

    void ChangePlayerRelations(Faction faction, float value);
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    void SetDefaultPlayerRelations(Faction faction);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);
    void CommitedACrime();
    void PlayerAttackHuman(Engine::Ref<Character::CharacterController::HitEntity> victim);
    void ResetPoliceRelations();

    void LoadPlayerRelations();
    void SavePlayerRelations();
    static void ClearPlayerRelations();

    /// Makes the next hit on this victim a new crime. Pool returns do so by themselves.
    static void ForgetVictim(Engine::Ref<Character::CharacterController::HitEntity> victim);

    void WhenAwake() override;
    void EachStep() override;

private:
    void SlowUpdate();
    void ChangePoliceHeat(float amount);

    void RelationChanged();

    static inline Engine::Ref<FactionsManager> instance;
    /// Already counted as a crime.
    std::vector<Engine::Ref<Character::CharacterController::HitEntity>> victimsList;
    GlobalComponent::SlowUpdateProc slowUpdateProc;
    float lastCrimeTime = 0.0f;
};

}  // namespace Game::Factions
