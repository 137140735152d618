/*
 * Finds how one faction regards another by scanning the rules in list order.
 */
#include "game/npc/factions/NpcRelationsList.h"

#include "engine/core/Containers.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/NpcRelations.h"
#include "game/npc/factions/Relations.h"

namespace Game::Factions {

using namespace Engine;

Relations NpcRelationsList::GetRelation(Faction firstFaction, Faction secondFaction) {
    for (const NpcRelations& rule : MDetails()) {
        // Direction matters: a rule from Gang to Police does not answer for Police to Gang. Where
        // two rules fit, the earlier one wins.
        if (rule.FirstFaction == firstFaction && Contains(rule.FactionMask, secondFaction)) return rule.TheirRelations;
    }
    return Relations::Neutral;
}

}  // namespace Game::Factions
