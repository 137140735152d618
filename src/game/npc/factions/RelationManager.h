#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/NpcRelations.h"
#include "game/npc/factions/PlayerRelations.h"
#include "game/npc/factions/Relations.h"

namespace Game::Factions {

class NpcRelationsList;
class PlayerRelationsList;

/// The tables of who likes whom: the player's starting and current standings, and the rules among the others.
class RelationManager : public Engine::Asset {
public:
    Engine::Ref<PlayerRelationsList> m_DefaultPlayerRaltions;
    Engine::Ref<PlayerRelationsList> m_PlayerRelationsListVariable;
    Engine::Ref<NpcRelationsList> m_NPCRelationsListVariable;
    std::vector<Faction> ignoredFactionsToSave{Faction::Police, Faction::Civilian};

    const std::vector<Faction>& IgnoredFactionToSave() const { return ignoredFactionsToSave; }
    /// Adds a neutral entry when the faction has none, which ends the life of references handed out before.
    PlayerRelations& GetPlayerRelations(Faction faction);
    PlayerRelations GetDefaultPlayerRelations(Faction faction) const;
    PlayerRelations& GetPlayerRelation(int index);
    int CountPlayerRelations() const;
    const NpcRelations& GetNPCRelation(int index) const;
    int CountNPCRelations() const;
    Relations GetNpcRelations(Faction firstFac, Faction secondFac) const;

    void LoadDefaultPlayerRelationValues();
    void SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values) const;
    void LoadPlayerRalationVariables(const std::vector<int>& factions, const std::vector<float>& values);

    /// Whether the faction stands on either side of a hostile rule.
    bool HasEnemies(Faction faction) const;
    /// Those that the faction calls friends, once for each rule that says so.
    std::vector<Faction> FriendsOf(Faction faction) const;

    void WhenEnabled() override { LoadDefaultPlayerRelationValues(); }
    void WhenDisabled() override { LoadDefaultPlayerRelationValues(); }
};

}  // namespace Game::Factions
