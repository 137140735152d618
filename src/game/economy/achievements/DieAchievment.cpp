/*
 * Adds one per player death, whatever its kind, up to ACHIEVTARGERT.
 */
#include "game/economy/achievements/DieAchievment.h"

void DieAchievment::Init() {
    StartOver(ACHIEVTARGERT);
}

void DieAchievment::PlayerDeadEvent(DethType /*kind*/) {
    CountOne();
}
