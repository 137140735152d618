/*
 * Turns standings and faction rules into relations, and turns the player's attacks into police
 * heat. The numbers live in the RelationManager; this class changes them and then announces each
 * change. A crime lowers the standing with the police and their friends and restarts a timer, and
 * the slow update raises it again once that timer has run out. Waking must come before the first
 * call to Instance, and it loads the saved standings before it resets those of the police.
 */
#include "game/npc/factions/FactionsManager.h"

#include <stdexcept>

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "game/foundation/channels/GameEvent.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/PlayerRelations.h"
#include "game/npc/factions/RelationManager.h"
#include "game/npc/factions/Relations.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "packages/events/Bus.h"

namespace Game::Factions {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::PoolManager;
using Kr::Scripts::GlobalVariables;

namespace {

constexpr float SlowUpdatePeriod = 1.0f;

// Compares the scene objects, because the hero and the hit entity are different components that
// can sit on one object.
bool IsMainCharacter(const HitEntity& entity) {
    const auto hero = GlobalVariables::Instance()->MainCharacter();
    return hero && &hero->Object() == &entity.Object();
}

}  // namespace

Ref<FactionsManager> FactionsManager::Instance() {
    if (!instance) throw std::runtime_error("FactionsManager is not initialized");
    return instance;
}

void FactionsManager::WhenAwake() {
    // Set before the reset below, which raises change events, so that listeners can already call
    // Instance.
    instance = this;
    slowUpdateProc = {[this] { SlowUpdate(); }, SlowUpdatePeriod};
    LoadPlayerRelations();
    // Must follow the load. It overwrites the loaded police standings, so a wanted level does not
    // carry over into a new session.
    ResetPoliceRelations();
}

void FactionsManager::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void FactionsManager::SlowUpdate() {
    // Heat falls only while the standing is below zero. From -10, at half a point per one-second
    // step, it takes 20 steps to get back to 0, after the 20 quiet seconds.
    if (Time::Now() - lastCrimeTime > PolliceAttentionTime && GetPlayerRelationsValue(Faction::Police) < 0)
        ChangePoliceHeat(PoliceRelationWarmingValue);
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) const {
    // This comes first, so an entity without a faction is neutral even to the player.
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    // The player's standing is one number per faction and serves both directions. Relations
    // between two other factions depend on the order of the arguments.
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNPCRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetRelations(Ref<HitEntity> entity, Ref<HitEntity> target) const {
    if (!entity || !target) return Relations::Neutral;
    // The hero is recognised by object before any faction is compared, so the faction set on the
    // hero's own entity plays no part.
    if (IsMainCharacter(*entity)) return GetPlayerRelations(target->Faction);
    if (IsMainCharacter(*target)) return GetPlayerRelations(entity->Faction);
    return GetRelations(entity->Faction, target->Faction);
}

Relations FactionsManager::GetPlayerRelations(Faction faction) const {
    // Although const, this can add a neutral standing to the list when the faction has none yet.
    return m_RelationManager->GetPlayerRelations(faction).CurrentRelations();
}

float FactionsManager::GetPlayerRelationsValue(Faction faction) const {
    return m_RelationManager->GetPlayerRelations(faction).RelationValue;
}

float FactionsManager::GetPlayerRelationNormalized(Faction faction) const {
    // A standing of -5 gives -0.5. The result is not clamped, so -12 gives -1.2.
    return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyRelationsTreshold;
}

Relations FactionsManager::GetNPCRelations(Faction firstFac, Faction secondFac) const {
    return m_RelationManager->GetNpcRelations(firstFac, secondFac);
}

void FactionsManager::ChangePlayerRelations(Faction faction, float value) {
    m_RelationManager->GetPlayerRelations(faction).ChangeRelationValue(value);
    RelationChanged();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations newRelations) {
    m_RelationManager->GetPlayerRelations(faction).SetCurrentRelations(newRelations);
    RelationChanged();
}

void FactionsManager::SetDefaultPlayerRelations(Faction faction) {
    m_RelationManager->GetPlayerRelations(faction) = m_RelationManager->GetDefaultPlayerRelations(faction);
    RelationChanged();
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount) {
    // Announces a change once per friend, not once for the whole group.
    for (const Faction faction : m_RelationManager->FriendsOf(rootFaction)) ChangePlayerRelations(faction, amount);
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations) {
    for (const Faction faction : m_RelationManager->FriendsOf(rootFaction))
        ChangePlayerRelations(faction, newRelations);
}

void FactionsManager::RelationChanged() {
    // The event asset is optional; the bus message goes out in either case.
    if (m_RelationChangeEvent) m_RelationChangeEvent->Raise();
    ::Events::Bus::Raise(EventChangeRelationWithPlayer{});
}

void FactionsManager::ChangePoliceHeat(float amount) {
    ChangePlayerRelations(Faction::Police, amount);
    // The friends list leaves out its root faction, so the police themselves are not charged a
    // second time here.
    ChangeFriendlyFactionsRelation(Faction::Police, amount);
}

void FactionsManager::CommitedACrime() {
    // Each crime costs one star, 2 points, so five in a row take the standing from 0 to -10, which
    // is Hostile. Further crimes then cost nothing more, but they still restart the timer below.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) ChangePoliceHeat(-PlayerRelations::OneStarWeight);
    lastCrimeTime = Time::Now();
}

void FactionsManager::PlayerAttackHuman(Ref<HitEntity> victim) {
    // Counts a victim once, and only if its faction regards the police as friends. The question is
    // asked from the victim's side, so a rule held by the police alone does not count.
    if (!victim || Contains(victimsList, victim) ||
        GetNPCRelations(victim->Faction, Faction::Police) != Relations::Friendly)
        return;
    victimsList.push_back(victim);
    CommitedACrime();
    // Returning the body to the pool clears the entry, so the next character in that body can be a
    // new crime. The hook holds no pointer to this manager; ForgetVictim looks up the current
    // instance and does nothing if there is none.
    PoolManager::Instance()->AddBeforeReturnEvent(victim, [victim](Ref<SceneObject>) { ForgetVictim(victim); });
}

void FactionsManager::ForgetVictim(Ref<HitEntity> victim) {
    if (instance) RemoveFirst(instance->victimsList, victim);
}

void FactionsManager::ResetPoliceRelations() {
    ChangePlayerRelations(Faction::Police, Relations::Neutral);
    ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
}

void FactionsManager::LoadPlayerRelations() {
    const auto factions = BaseProfile::ResolveArray<int>(PlayerRelationsFactionsArrayName);
    const auto values = BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName);
    // Both arrays are needed, since entries are paired by index. If either is missing, the
    // standings stay as they are. No change is announced here.
    if (factions && values) m_RelationManager->LoadPlayerRalationVariables(*factions, *values);
}

void FactionsManager::SavePlayerRelations() {
    std::vector<int> factions;
    std::vector<float> values;
    m_RelationManager->SavePlayerRelations(factions, values);
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::ClearPlayerRelations() {
    // Removes only what is stored; the standings in memory keep their values.
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}  // namespace Game::Factions
