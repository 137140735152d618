/*
 * Adds one per shop event until the target completes it.
 */
#include "game/economy/achievements/GetStoreAchievement.h"

void GetStoreAchievement::Init() {
    StartOver(ACHIEVTARGERT);
}

void GetStoreAchievement::GetShopEvent() {
    CountOne();
}
