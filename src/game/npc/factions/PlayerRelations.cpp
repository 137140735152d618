/*
 * Converts between the numeric standing and the three named relations.
 */
#include "game/npc/factions/PlayerRelations.h"

#include "game/npc/factions/Relations.h"

namespace Game::Factions {

Relations PlayerRelations::CurrentRelations() const {
    // Both limits are inclusive: -10 is Hostile, -9.5 is Neutral and 10 is Friendly.
    if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
    return RelationValue >= FriendlyRelationsTreshold ? Relations::Friendly : Relations::Neutral;
}

void PlayerRelations::SetCurrentRelations(Relations value) {
    // Each relation gets a value that CurrentRelations reads back as the same relation. Hostile
    // and Friendly land exactly on their limits, so a small change towards zero already makes them
    // Neutral.
    switch (value) {
        case Relations::Friendly:
            RelationValue = FriendlyRelationsTreshold;
            break;
        case Relations::Neutral:
            RelationValue = 0;
            break;
        case Relations::Hostile:
            RelationValue = HostileRelationsTreshold;
            break;
    }
}

}  // namespace Game::Factions
