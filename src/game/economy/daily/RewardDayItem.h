/*
 * Declares a row that shows one shared RewardDay: its number, the icon and name of its first
 * reward, and a claim button.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "game/economy/daily/DailyRewardsConfig.h"
#include "game/ui/kit/BaseItem.h"

namespace Kr::Scripts {

/// One day's tile in the daily rewards pop-up.
class RewardDayItem : public OmbrixEngine::UI::BaseItem<std::shared_ptr<RewardDay>> {
public:
    Engine::Ref<Engine::Gui::Label> dayTxt;
    Engine::Ref<Engine::Gui::Image> icon;
    Engine::Ref<Engine::Gui::Label> quantityTxt;
    // Optional; setData fills the texts and the icon before it checks this.
    Engine::Ref<Engine::Gui::Button> btnClaim;

    void setData(std::shared_ptr<RewardDay> data) override;
    void ClaimReward();
};

}  // namespace Kr::Scripts
