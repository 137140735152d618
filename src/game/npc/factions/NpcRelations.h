#pragma once

#include <vector>

#include "game/npc/factions/Faction.h"
#include "game/npc/factions/Relations.h"

namespace Game::Factions {

/// How one faction regards some others. It says nothing of how they regard it.
struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    std::vector<Faction> FactionMask;
    Relations TheirRelations = Relations::Neutral;
};

}  // namespace Game::Factions
