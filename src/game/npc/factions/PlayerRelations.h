#pragma once

#include "game/npc/factions/Faction.h"
#include "game/npc/factions/Relations.h"

namespace Game::Factions {

/// How one faction regards the player, as a number.
struct PlayerRelations {
    static constexpr float HostileRelationsTreshold = -10.0f;
    static constexpr float FriendlyRelationsTreshold = 10.0f;
    static constexpr float OneStarWeight = 2.0f;  ///< Points per wanted star.

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0.0f;

    Relations CurrentRelations() const;
    void SetCurrentRelations(Relations value);
    void ChangeRelationValue(float amount) { RelationValue += amount; }
};

}  // namespace Game::Factions
