#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "game/economy/rewards/RewardInfo.h"
#include "game/ui/kit/BaseItem.h"

namespace Kr::Scripts {

/// Shows one row of a reward.
class RewardItemUI : public OmbrixEngine::UI::BaseItem<std::shared_ptr<RewardInfo>> {
public:
    Engine::Ref<Engine::Gui::Image> iconReward;
    Engine::Ref<Engine::Gui::Label> quantity;  ///< Its first text is the format of the amount.
    Engine::Ref<Engine::Sprite> iconMoney;

    void setData(std::shared_ptr<RewardInfo> data) override;

private:
    std::string templateString;
};

}  // namespace Kr::Scripts
