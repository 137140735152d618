/*
 * Uses the level itself as the counter, so level 20 or above completes it.
 */
#include "game/economy/achievements/GetLevellAchievement.h"

void GetLevellAchievement::Init() {
    StartOver(ACHIEVTARGERT);
}

void GetLevellAchievement::GetLevelEvent(int level) {
    SetCounter(level);
}
