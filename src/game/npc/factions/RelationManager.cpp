/*
 * Holds the working standings of the player, their defaults and the rules between the other
 * factions, and gives access to all three. Standings are found by faction and created at need, so
 * callers need not prepare the list. Loading starts from the defaults and lays the saved values
 * over them; saving writes two parallel arrays. Ignored factions are left out on both ways.
 */
#include "game/npc/factions/RelationManager.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "engine/core/EnumNames.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/NpcRelations.h"
#include "game/npc/factions/NpcRelationsList.h"
#include "game/npc/factions/PlayerRelations.h"
#include "game/npc/factions/PlayerRelationsList.h"
#include "game/npc/factions/Relations.h"

namespace Game::Factions {

using namespace Engine;

// Returns the stored entry itself, so changes through the reference take effect at once. Use it
// straight away, because a later call for an unknown faction appends to the same list.
PlayerRelations& RelationManager::GetPlayerRelations(Faction faction) {
    auto& standings = m_PlayerRelationsListVariable->MDetails();
    const auto found = std::ranges::find(standings, faction, &PlayerRelations::NpcFaction);
    if (found != standings.end()) return *found;
    // The new entry starts at 0, which reads as Neutral.
    standings.push_back({faction});
    return standings.back();
}

PlayerRelations RelationManager::GetDefaultPlayerRelations(Faction faction) const {
    const auto& defaults = m_DefaultPlayerRaltions->MDetails();
    const auto found = std::ranges::find(defaults, faction, &PlayerRelations::NpcFaction);
    // Returns a copy, so the defaults cannot be changed through it. A faction without a default
    // gets a standing of 0.
    return found != defaults.end() ? *found : PlayerRelations{faction};
}

PlayerRelations& RelationManager::GetPlayerRelation(int index) {
    return m_PlayerRelationsListVariable->Item(index);
}

int RelationManager::CountPlayerRelations() const {
    return m_PlayerRelationsListVariable->Count();
}

const NpcRelations& RelationManager::GetNPCRelation(int index) const {
    return m_NPCRelationsListVariable->Item(index);
}

int RelationManager::CountNPCRelations() const {
    return m_NPCRelationsListVariable->Count();
}

Relations RelationManager::GetNpcRelations(Faction firstFac, Faction secondFac) const {
    return m_NPCRelationsListVariable->GetRelation(firstFac, secondFac);
}

bool RelationManager::HasEnemies(Faction faction) const {
    return std::ranges::any_of(m_NPCRelationsListVariable->MDetails(), [&](const NpcRelations& rule) {
        // Looks at both sides of a rule: a faction has enemies if it is hostile to someone or if
        // someone is hostile to it.
        return rule.TheirRelations == Relations::Hostile &&
               (rule.FirstFaction == faction || Contains(rule.FactionMask, faction));
    });
}

std::vector<Faction> RelationManager::FriendsOf(Faction faction) const {
    std::vector<Faction> friends;
    for (const NpcRelations& rule : m_NPCRelationsListVariable->MDetails()) {
        // Only the root faction's own Friendly rules count, not those in which others call it a
        // friend.
        if (rule.FirstFaction != faction || rule.TheirRelations != Relations::Friendly) continue;
        // Walking the enum makes the order within a rule that of the enum, and a faction repeated
        // in one mask is added once. A faction named in two Friendly rules is added twice.
        for (const Faction other : EnumValues<Faction>()) {
            if (other != faction && Contains(rule.FactionMask, other)) friends.push_back(other);
        }
    }
    return friends;
}

void RelationManager::LoadDefaultPlayerRelationValues() {
    // Replaces the whole list, so entries that were created during play and have no default
    // disappear.
    if (m_PlayerRelationsListVariable && m_DefaultPlayerRaltions)
        m_PlayerRelationsListVariable->MDetails() = m_DefaultPlayerRaltions->MDetails();
}

void RelationManager::SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values) const {
    for (const PlayerRelations& standing : m_PlayerRelationsListVariable->MDetails()) {
        // Skipping before both pushes keeps the two arrays the same length, with equal indices
        // belonging together.
        if (Contains(ignoredFactionsToSave, standing.NpcFaction)) continue;
        factions.push_back(static_cast<int>(standing.NpcFaction));
        values.push_back(standing.RelationValue);
    }
}

void RelationManager::LoadPlayerRalationVariables(const std::vector<int>& factions, const std::vector<float>& values) {
    // An empty save leaves the current standings untouched and does not even restore the defaults.
    if (factions.empty()) return;
    // Runs before the values are applied, so factions that the save does not mention end up with
    // their defaults.
    LoadDefaultPlayerRelationValues();
    // Stops at the shorter array: with three factions and two values, the third faction keeps its
    // default.
    for (std::size_t i = 0; i < std::min(factions.size(), values.size()); ++i) {
        const auto faction = static_cast<Faction>(factions[i]);
        // The ignore list is checked on loading too, so a value stored for a faction that is now
        // ignored has no effect.
        if (!Contains(ignoredFactionsToSave, faction)) GetPlayerRelations(faction).RelationValue = values[i];
    }
}

}  // namespace Game::Factions
