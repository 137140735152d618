/*
 * Searches the table row by row, so the first of two rows for one stat is used.
 */
#include "game/player/stats/UpgradeList.h"

namespace Game::Character::Stats {

StatsMas* UpgradeList::GetStatMas(StatsList stat) {
    const auto row = std::ranges::find(MDetails(), stat, &StatsMas::stat);
    return row == MDetails().end() ? nullptr : &*row;
}

void UpgradeList::ResetBonusValues() {
    for (StatsMas& row : MDetails()) row.bonusvalue = 0;
}

}  // namespace Game::Character::Stats
