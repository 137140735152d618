/*
 * Declares the pop-up that lists the reward days as rows, offers today's claim and shows the time
 * to the next one. It builds on a box that binds rows to shared RewardDay pointers, and keeps its
 * own copy of the config plus the state of one countdown routine.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "game/economy/daily/RewardDayItem.h"
#include "game/foundation/save/PlayerData.h"
#include "game/ui/kit/BaseBox.h"

class DailyRewardsConfigVariable;
class PlayerDataVariable;

namespace Events {
class ObjectVariable;
}

namespace OmbrixEngine::UI {
class UIElement;
}

namespace Kr::Scripts {

/// The pop-up where the day's reward is claimed.
class PopupDailyRewards : public OmbrixEngine::UI::BaseBox<RewardDayItem, std::shared_ptr<RewardDay>> {
public:
    Engine::Ref<DailyRewardsConfigVariable> dailyRewardsConfigVar;
    Engine::Ref<PlayerDataVariable> playerDataVariable;
    Engine::Ref<Events::ObjectVariable> homeworldPanel;
    Engine::Ref<OmbrixEngine::UI::UIElement> popupElement;
    Engine::Ref<OmbrixEngine::UI::UIElement> txtTimerElement;
    // Replaced in WhenAwake by the label found under txtTimerElement, if that is set; may be null.
    Engine::Ref<Engine::Gui::Label> timerTxt;
    bool testMode = false;
    Engine::Ref<Engine::Gui::Button> claimToday;

    Scripts::PlayerData& PlayerData() const;
    void Show();
    void ClaimToDay();
    void ClaimReward(Engine::Ref<RewardDayItem> dayRewardItem);
    void OnAfterClaim(Engine::Ref<RewardDayItem> dayri);
    void ShowData(const DailyRewardsConfig& rewardsConfig);
    void ForceRefresh();
    void CheckShowTime();
    void LoadDataSave();
    void ValidateBtnInfo();

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenPaused(bool paused) override;

private:
    Engine::Routine CountDown();

    DailyRewardsConfig data;
    // Copied from the config variable on each load, before CheckShowTime reads it.
    bool isNeedCountdown = false;
    Engine::RoutineHandle countdownTime;
    // Seconds to midnight UTC, lowered by CountDown one step at a time.
    double remainSeconds = 0.0;
};

}  // namespace Kr::Scripts
