/*
 * Looks up a stat's look and returns it by value, so changing the result leaves the list alone.
 */
#include "game/player/upgrades/StatIconList.h"

namespace Game::Character::Stats {

StatIcon StatIconList::GetDefinition(StatsList stat) const {
    const auto found = std::ranges::find(m_Details, stat, &StatIcon::statType);
    return found == m_Details.end() ? StatIcon{} : *found;
}

}  // namespace Game::Character::Stats
