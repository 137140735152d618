#pragma once

#include "game/foundation/collections/BaseListScriptable.h"
#include "game/npc/factions/PlayerRelations.h"

namespace Game::Factions {

/// The player's standing with each faction.
class PlayerRelationsList : public BaseListScriptable<PlayerRelations> {};

}  // namespace Game::Factions
