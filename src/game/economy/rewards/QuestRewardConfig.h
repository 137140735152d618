#pragma once

#include <vector>

#include "game/economy/rewards/RewardInfo.h"
#include "game/foundation/singletons/Singleton.h"

namespace Markers {
class MarkerSettings;
}

namespace Quests {
class Quest;
}

namespace Kr::Scripts {

struct QuestReward {
    Engine::Ref<Quests::Quest> questKey;
    std::vector<RewardInfo> rewards;
};

/// The HUD marker that a group of quests uses.
struct QuestNavigator {
    std::vector<Engine::Ref<Quests::Quest>> quests;
    Engine::Ref<Markers::MarkerSettings> navigator;
};

/// What each quest pays, and which quests make the main story.
class QuestRewardConfig : public OmbrixEngine::Core::Singleton<QuestRewardConfig> {
public:
    std::vector<QuestNavigator> questNavigator;
    std::vector<Engine::Ref<Quests::Quest>> mainQuest;
    std::vector<QuestReward> rewards;
    std::vector<RewardInfo> fallBackReward;

    QuestReward GetReward(Engine::Ref<Quests::Quest> questKey) const;
};

}  // namespace Kr::Scripts
