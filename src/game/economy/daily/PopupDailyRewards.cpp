/*
 * Runs the daily reward pop-up: each refresh derives the day flags again from the saved record,
 * restarts the countdown if one is due, sets the claim button and binds the rows. Starting,
 * resuming, a finished countdown and a claim go through the same refresh, so rows, button and
 * timer agree. A claim updates the player's record first, then refreshes, then hands out the
 * rewards.
 */
#include "game/economy/daily/PopupDailyRewards.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/daily/DailyRewardsConfigVariable.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/progress/PlayerDataVariable.h"
#include "game/services/offers/AdOffers.h"
#include "game/ui/kit/UIElement.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float CountdownStep = 1.0f;  ///< Seconds.

void Grant(const RewardInfo& row) {
    if (row.manualMoney) {
        AdOffers::GiveMoney(row.countReward);
    } else {
        Game::Shop::ShopManager::Instance()->Give(row.item, false);
    }
}

}  // namespace

void PopupDailyRewards::WhenAwake() {
    BaseBox::WhenAwake();
    // Copying the config copies shared pointers, so this copy still points at the very days whose
    // flags LoadDataSave rewrites.
    data = dailyRewardsConfigVar->Value();
    if (txtTimerElement) timerTxt = txtTimerElement->GetComponentInChildren<Gui::Label>(Inactive::Include);
}

void PopupDailyRewards::WhenEnabled() {
    // The day may have changed while the pop-up was closed.
    if (!DataSource().empty()) ForceRefresh();
    // Needed on the first enabling, when the list is still empty and no refresh has run.
    ValidateBtnInfo();
}

void PopupDailyRewards::WhenStarted() {
    ForceRefresh();
}

void PopupDailyRewards::WhenDisabled() {
    StopAllRoutines();
}

void PopupDailyRewards::WhenPaused(bool paused) {
    paused ? StopAllRoutines() : ForceRefresh();
}

Scripts::PlayerData& PopupDailyRewards::PlayerData() const {
    return playerDataVariable->Value();
}

void PopupDailyRewards::Show() {
    if (popupElement) popupElement->Show();
}

void PopupDailyRewards::ShowData(const DailyRewardsConfig& rewardsConfig) {
    SetDataSource(rewardsConfig.rewardDays);
}

void PopupDailyRewards::ForceRefresh() {
    LoadDataSave();
    ValidateBtnInfo();
    ShowData(data);
}

void PopupDailyRewards::LoadDataSave() {
    dailyRewardsConfigVar->LoadDataSave();
    isNeedCountdown = dailyRewardsConfigVar->isNeedCountdown;
    CheckShowTime();
}

void PopupDailyRewards::ValidateBtnInfo() {
    claimToday->Interactable = dailyRewardsConfigVar->isHasRewardClaim;
}

void PopupDailyRewards::ClaimToDay() {
    if (dailyRewardsConfigVar->isHasRewardClaim) ClaimReward(items.at(dailyRewardsConfigVar->TodayRewardIndex()));
}

void PopupDailyRewards::ClaimReward(Ref<RewardDayItem> dayRewardItem) {
    const auto day = dayRewardItem->Data();
    // Also stops a second press, since the refresh after a claim marks the day as claimed.
    if (!day->CanClaim()) return;
    Log::Info("Popup Claim Reward");
    DataDailyRewardSave& record = PlayerData().dataDailyRewardSave;
    // The stored number is the index of the next day: claiming index 2 stores 3, and the next load
    // marks 0 to 2 as claimed.
    record.lastDayClaimed = dayRewardItem->Index() + 1;
    record.lastTimeClaim = WallClock::UtcNow();
    // The record is otherwise written only when experience changes, so a restart could claim the day again.
    if (const auto player = Game::Character::CharacterController::PlayerManager::Instance()) player->SavePlayerData();
    OnAfterClaim(dayRewardItem);
    std::ranges::for_each(day->rewards, Grant);
}

void PopupDailyRewards::OnAfterClaim(Ref<RewardDayItem> /*dayri*/) {
    ForceRefresh();
}

void PopupDailyRewards::CheckShowTime() {
    countdownTime.Stop();
    if (timerTxt) timerTxt->Text.clear();
    if (!isNeedCountdown || !IsActiveAndEnabled()) return;
    // The countdown runs to midnight UTC: at 21:30:00 UTC 9000 seconds remain, shown as 02:30:00.
    remainSeconds = (TimeSpan::FromDays(1) - WallClock::UtcNow().TimeOfDay()).TotalSeconds();
    countdownTime = StartRoutine(CountDown());
}

Routine PopupDailyRewards::CountDown() {
    // The last part of a second still waits a full step, so the refresh comes after midnight, not
    // just before it: 0.4 left becomes -0.6 and the loop ends.
    do {
        const TimeSpan left = TimeSpan::FromSeconds(remainSeconds);
        if (timerTxt) timerTxt->Text = fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
        co_await RealSeconds(CountdownStep);
        remainSeconds -= CountdownStep;
    } while (remainSeconds > 0);
    ForceRefresh();
}

}  // namespace Kr::Scripts
