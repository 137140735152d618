#pragma once

#include "engine/core/Ref.h"
#include "game/quests/rewards/RewardQuestType.h"

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Kr::Scripts {

/// One reward row of a job offer.
struct RewardQuestInfo {
    RewardQuestType rewardQuestType{};
    Engine::Ref<Game::Items::GameItem> item;
    bool rangedReward = false;
    int countReward = 0;
    int countRewardTo = 0;  ///< The upper end, when ranged.
};

}  // namespace Kr::Scripts
