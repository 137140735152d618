#pragma once

#include "game/foundation/collections/BaseSerializeListScriptable.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/NpcRelations.h"
#include "game/npc/factions/Relations.h"

namespace Game::Factions {

/// The rules between the non-player factions.
class NpcRelationsList : public BaseSerializeListScriptable<NpcRelations> {
public:
    /// What the first rule that fits says; Neutral without one.
    Relations GetRelation(Faction firstFaction, Faction secondFaction);
    NpcRelations Clone(const NpcRelations& rule) const override { return rule; }
};

}  // namespace Game::Factions
