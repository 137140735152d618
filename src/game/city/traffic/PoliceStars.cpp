/*
 * Reads the police faction's relation to the player and turns its size into whole stars.
 */
#include "game/city/traffic/PoliceStars.h"

#include <cmath>

#include "engine/math/Math.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/FactionsManager.h"

namespace Game::Traffic {

using namespace Engine;

float PoliceRelation() {
    return Factions::FactionsManager::Instance()->GetPlayerRelationsValue(Factions::Faction::Police);
}

int StarsFor(float relation) {
    constexpr float StarsPerPoint = 0.5f;
    // Truncation drops fractions: -5 gives 2.5 and so 2 stars, -1.9 gives none.
    return Math::TruncateToInt(std::abs(relation) * StarsPerPoint);
}

}  // namespace Game::Traffic
