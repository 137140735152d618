#pragma once

#include <vector>

#include "game/economy/rewards/RewardInfo.h"
#include "packages/events/AssetEvent.h"

namespace Quests {
class Quest;
}  // namespace Quests

/// A mission that has succeeded.
struct QuestData {
    Engine::Ref<Quests::Quest> quest;
    std::vector<Kr::Scripts::RewardInfo> rewardOverride;  ///< Empty pays the configured rewards.
};

/// The channel that announces it.
class QuestGameEvent : public Events::AssetEventOf<const QuestData&> {};
