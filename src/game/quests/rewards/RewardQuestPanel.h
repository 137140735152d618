#pragma once

#include <memory>

#include "game/quests/rewards/RewardQuestItem.h"
#include "game/ui/kit/BaseBox.h"

namespace Kr::Scripts {
struct RewardQuestInfo;
}  // namespace Kr::Scripts

namespace Kr::Sc {

/// Lists a job's rewards.
class RewardQuestPanel
    : public OmbrixEngine::UI::BaseBox<RewardQuestItem, std::shared_ptr<Kr::Scripts::RewardQuestInfo>> {};

}  // namespace Kr::Sc
