/*
 * Holds the texts, pictures and rewards that QuestPopUp shows for one job.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/rewards/RewardQuestInfo.h"
#include "game/quests/taxi/QuestType.h"

namespace Kr::Scripts {

/// What the offer of a job says.
struct QuestInfo {
    std::string title;
    std::string description;
    // Shared with the configuration, so a screen that wants other amounts must replace rows in its
    // own copy.
    std::vector<std::shared_ptr<RewardQuestInfo>> rewards;
    Engine::Ref<Engine::Sprite> background;
    Engine::Ref<Engine::Sprite> icon;
    // The key that QuestLoopContainer::Find compares.
    QuestType questType{};
};

}  // namespace Kr::Scripts
