#include "game/quests/boss/SimpleReward.h"

#include "engine/core/Log.h"
#include "game/player/progress/LevelManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/ui/hud/InGameLogManager.h"

namespace Game::Mission {

using namespace Engine;

using Character::PlayerInfoType;
using GlobalComponent::InGameLogManager;
using GlobalComponent::MessageType;

void SimpleReward::Award() {
    const auto counters = Character::PlayerInfoManager::Instance();
    if (!counters) return Log::Error("PlayerInfoManager.Instance - not init, can't gain Reward.");
    // Experience goes through the levels, as every other gain of it does: put straight into the counter, it would
    // sit past the next level without raising him to it.
    const auto levels = Character::Stats::LevelManager::Instance();
    if (rewardType == PlayerInfoType::Experience && levels) {
        levels->AddExperience(amount, useVipMultiply);
    } else {
        counters->ChangeInfoValue(rewardType, amount, useVipMultiply);
    }
    if (rewardType == PlayerInfoType::Gems) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Gems, std::to_string(amount));
    } else if (rewardType == PlayerInfoType::Money) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, "+" + std::to_string(amount));
    }
}

}  // namespace Game::Mission
