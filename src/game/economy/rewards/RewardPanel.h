#pragma once

#include <memory>

#include "game/economy/rewards/RewardItemUI.h"
#include "game/ui/kit/BaseBox.h"

namespace Kr::Scripts {

/// A list of reward rows.
class RewardPanel : public OmbrixEngine::UI::BaseBox<RewardItemUI, std::shared_ptr<RewardInfo>> {};

}  // namespace Kr::Scripts
