/*
 * Picks the reward that a wave pays for a given finishing time.
 */
#include "game/npc/waves/Wave.h"

#include <algorithm>

#include "game/quests/rewards/UniversalReward.h"

namespace Game::NPCsWave {

using Game::GlobalComponent::Qwest::UniversalReward;

// Sorts the brackets in place, as the binary search needs, then takes the first whose limit is not
// below `time`: with limits of 60 and 120, a time of 90 pays the second, and so does 200.
UniversalReward Wave::GetReward(float time) {
    if (rewards.empty()) return {};
    std::stable_sort(rewards.begin(), rewards.end());
    const auto bracket = std::ranges::lower_bound(rewards, time, {}, &WaveReward::time);
    return bracket == rewards.end() ? rewards.back().reward : bracket->reward;
}

}  // namespace Game::NPCsWave
