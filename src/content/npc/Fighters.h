#pragma once

#include <vector>

#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/factions/Faction.h"

namespace Content {

/// The templates of an armed faction, one for each of its looks. They keep watch, and attack whoever their faction
/// is hostile to. The first carries a gun. Throws for a faction that bears no arms.
const std::vector<Engine::Ref<Game::Enemy::HumanoidNPC>>& Fighters(Game::Factions::Faction faction);

}  // namespace Content
