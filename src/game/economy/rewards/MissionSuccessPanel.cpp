/*
 * Shows the rewards of a finished mission and pays their money in stages. The two Show methods
 * fill the rows through ShowRows, which takes an input block. Claim and ClaimX2 lead to Accept,
 * which records the money in owed, starts the coins, closes the panel and releases the block.
 * ClaimReward then pays what is owed by way of an advertisement, while SettleUp pays it at once
 * without one.
 */
#include "game/economy/rewards/MissionSuccessPanel.h"

#include "engine/storage/Preferences.h"
#include "engine/system/DateTime.h"
#include "engine/ui/Label.h"
#include "game/economy/rewards/QuestClaimReward.h"
#include "game/economy/rewards/QuestRewardConfig.h"
#include "game/economy/rewards/RewardItemUI.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/progress/AddExpEvent.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/framework/QuestData.h"
#include "game/quests/taxi/QuestLoopContainer.h"
#include "game/quests/taxi/QuestTaxi.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AppEventTracker.h"
#include "game/services/offers/AdOffers.h"
#include "game/ui/displays/PlayerIntInfoDisplay.h"
#include "game/ui/kit/UIElement.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Bus.h"
#include "packages/events/Variable.h"
#include "packages/quests/Quest.h"
#include "packages/save_file/SaveFile.h"
#include "packages/ui_effects/ParticleBurst.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Character::PlayerInfoType;
using Game::UI::PlayerIntInfoDisplay;
using OmbrixEngine::UI::UIElement;

namespace {

// The same for a plain and a doubled claim, as the factor applies to money only.
constexpr float ExperiencePerClaim = 250;
// Counts the quests shown by ShowComplete; taxi rides do not add to it.
constexpr int MissionsBeforeRating = 3;

// Builds the rows from the taxi job's configured rewards, but replaces the amount of a money
// reward with the fare for this ride's satisfaction. Without a taxi job the list is empty.
std::vector<RewardInfo> TaxiRows(float satisfaction) {
    const auto& jobs = QuestLoopContainer::Instance()->quests;
    const auto taxi = std::ranges::find(jobs, QuestType::TAXI, [](const auto& job) { return job->questType; });
    std::vector<RewardInfo> rows;
    if (taxi == jobs.end()) return rows;
    for (const auto& reward : (*taxi)->rewards) {
        const bool isMoney = reward->rewardQuestType == RewardQuestType::MONEY;
        rows.push_back({isMoney, reward->item, isMoney ? QuestTaxi::Fare(satisfaction) : reward->countReward});
    }
    return rows;
}

bool IsFirstDayOfPlay() {
    const DateTime now = WallClock::Now();
    // The current time is the fallback for "FirstDay", so that a missing date would match today.
    return Preferences::GetInt("Session") == 0 && SaveFile::Load("FirstDay", now).DayOfYear() == now.DayOfYear();
}

Ref<PlayerIntInfoDisplay> FirstMoneyDisplay() {
    for (const auto& display : FindAllInScenes<PlayerIntInfoDisplay>()) {
        if (display->InfoType == PlayerInfoType::Money) return display;
    }
    // Can still be empty, which Accept allows for.
    return PlayerIntInfoDisplay::LastPlayerIntInfoDisplay;
}

}  // namespace

bool MissionSuccessPanel::IsShown() const {
    return GetComponent<UIElement>()->IsActive();
}

void MissionSuccessPanel::ShowComplete(const QuestData& quest) {
    // A quest that finishes while the panel is up is neither shown nor counted.
    if (IsShown()) return;
    ++completeCount;
    // The quest's own override wins over the configured reward whenever it has any rows.
    ShowRows(quest.quest->Title, quest.rewardOverride.empty()
                                     ? QuestRewardConfig::Instance()->GetReward(quest.quest).rewards
                                     : quest.rewardOverride);
}

void MissionSuccessPanel::ShowQuestTaxiComplete(Ref<QuestTaxi> quest) {
    ShowRows("TAXI DRIVER", TaxiRows(quest->satisfiedValue->Value()));
}

void MissionSuccessPanel::ShowRows(const std::string& title, std::vector<RewardInfo> rows) {
    // Tested before Show: refilling an open panel must not add a second block, since Accept
    // releases one.
    if (!IsShown()) ++GlobalVariables::blockInput;
    missionName->Text = title;
    // Taken out of the container first, or the clean-up below would destroy the template with the
    // old rows.
    rewardTemplate->Object().SetParent(containerReward->Parent(), Keep::LocalPose);
    rewardTemplate->Object().SetActive(false);

    ExtensionMethods::DestroyChildrens(containerReward);
    _rewardInfos = std::move(rows);
    for (const RewardInfo& row : _rewardInfos) {
        const auto view = Instantiate(rewardTemplate, containerReward);
        view->setData(std::make_shared<RewardInfo>(row));
        // The copies are made from an inactive template and have to be switched on.
        view->Object().SetActive(true);
    }
    GetComponent<UIElement>()->Show();
}

void MissionSuccessPanel::Claim() {
    Accept(1, nothank, PlayerIntInfoDisplay::LastPlayerIntInfoDisplay);
}

void MissionSuccessPanel::ClaimX2() {
    // The panel may have closed while the advertisement ran, so Accept checks again before it
    // doubles anything.
    if (IsShown()) AdOffers::Watch(this, "RW_ClaimX2Mission", [this] { Accept(2, btnWatchADS, FirstMoneyDisplay()); });
}

void MissionSuccessPanel::Accept(int factor, Ref<SceneObject> button, Ref<Component> moneyDisplay) {
    // The buttons can still be pressed while the panel closes.
    if (!IsShown()) return;
    if (completeCount == MissionsBeforeRating && IsFirstDayOfPlay())
        GlobalVariables::Instance()->openRateBoxEvent->Raise();
    OweRows(factor);
    // Lets a single ClaimReward through. If a second panel is accepted before that, owed holds the
    // money of both and the one call pays it all.
    awaitsCoins = true;

    // Without a display or its icon the attractor stays where it last was.
    if (const auto icon = moneyDisplay ? moneyDisplay->Object().FindDescendant("icon") : nullptr) {
        attractor->SetParent(icon);
        attractor->SetLocalPosition(Vec3::Zero);
    }
    // The coins fly on after the panel has gone.
    const auto coins = rewardFX->Object().Parent();
    coins->SetParent(Object().Parent());
    // The coins start from the button that was pressed: nothank for a plain claim, btnWatchADS for
    // a doubled one.
    coins->SetPosition(button->Position());
    rewardFX->Play();

    GetComponent<UIElement>()->Close();
    // A restart behind the panel has lifted its block already.
    GlobalVariables::ReleaseInputBlock();
    ::Events::Bus::Raise(QuestClaimReward{});
    ::Events::Bus::Raise(Game::Character::CharacterController::AddExpEvent{.exp = ExperiencePerClaim, .save = true});
}

// Adds to the debts without paying anything. A money row of 500 taken with factor 2 is owed as
// 1000 and marked as doubled, which later selects the name of the analytics event. Rows without
// manualMoney are passed over.
void MissionSuccessPanel::OweRows(int factor) {
    for (const RewardInfo& row : _rewardInfos) {
        if (row.manualMoney)
            owed.push_back({Math::TruncateToInt(static_cast<double>(row.countReward) * factor), factor > 1});
    }
}

void MissionSuccessPanel::ClaimReward() {
    // The flag is cleared even when nothing is owed, and in that case no advertisement is shown.
    if (!std::exchange(awaitsCoins, false) || owed.empty()) return;
    // The money stays owed while the advertisement runs, in case the game is closed meanwhile.
    AdsManager::instance->ShowAdUnit(Guarded(this, [this] { PayOwed(); }), "FA_ShowCompleteMission", false);
}

// Leaves no money outstanding: an open panel counts as a plain claim, and debts from earlier
// panels are paid along with it.
void MissionSuccessPanel::SettleUp() {
    if (IsShown()) OweRows(1);
    // Emptied so that a later Accept on the same panel finds no rows to owe again.
    _rewardInfos.clear();
    PayOwed();
}

void MissionSuccessPanel::PayOwed() {
    // The list is emptied before the first payment. If SettleUp has paid while an advertisement
    // was running, the callback finds nothing left and does not pay twice.
    for (const Payment& payment : std::exchange(owed, {})) {
        AdOffers::GiveMoney(payment.amount);
        AppEventTracker::Push_CashEvent(static_cast<float>(payment.amount),
                                        payment.doubled ? "MissionSuccess_ADS" : "MissionSuccess");
    }
}

}  // namespace Kr::Scripts
