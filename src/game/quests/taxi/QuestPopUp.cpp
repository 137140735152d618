/*
 * Shows the job's offer or the question whether to quit, depending on the state that QuestTaxi
 * publishes through its static members. A region event leads through ShowPopUp to ShowQuest, which
 * fills the panel and lets ShowButtons choose the controls. Accept and Cancel answer through the
 * bus, so this class never calls the job object itself.
 */
#include "game/quests/taxi/QuestPopUp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/quests/rewards/RewardQuestPanel.h"
#include "game/quests/taxi/QuestLoopContainer.h"
#include "game/quests/taxi/QuestTaxi.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/kit/UIElement.h"
#include "packages/events/Bus.h"

namespace Kr::Scripts {

using namespace Engine;

using ::Events::Bus;

void QuestPopUp::WhenStarted() {
    Bus::Add<TriggerQuestRegion>(this, [this](const TriggerQuestRegion& region) { StartRoutine(ShowPopUp(region)); });
}

// Takes the record by value because the routine resumes a frame later, when a reference to the
// raised event could be dangling.
Routine QuestPopUp::ShowPopUp(TriggerQuestRegion region) {
    // The job hears the same record, and draws the fare first.
    co_await NextFrame();
    // An idle job without a drawn fare has nothing to offer, so the panel closes even on entry.
    const bool hasNews = QuestTaxi::HasFare() || QuestTaxi::currentQuestState() != QuestTaxiState::NONE;
    if (region.enter && hasNews) {
        ShowQuest(QuestLoopContainer::Instance()->Find(region.questType));
    } else {
        Close();
    }
}

void QuestPopUp::ShowQuest(std::shared_ptr<QuestInfo> quest) {
    if (!quest) return;
    currentQuest = quest;
    background->Sprite = quest->background;
    icon->Sprite = quest->icon;
    title->Text = quest->title;
    description->Text = quest->description;

    // Works on a copy of the list and swaps whole rows, so the configured rewards stay unchanged.
    // With a total price of 200 the money row becomes a range from 100 to 300.
    auto rows = quest->rewards;
    for (auto& row : rows) {
        if (row->rewardQuestType != RewardQuestType::MONEY) continue;
        row = std::make_shared<RewardQuestInfo>(RewardQuestInfo{.rewardQuestType = RewardQuestType::MONEY,
                                                                .rangedReward = true,
                                                                .countReward = QuestTaxi::Fare(0),
                                                                .countRewardTo = QuestTaxi::Fare(1)});
    }
    rewardPanel->SetDataSource(std::move(rows));
    container->Show();
    ShowButtons();
}

// Idle shows the offer with start and close. COMPLETE with a new fare shows the offer with accept
// and cancel. Other cases show the quit body with cancel alone.
void QuestPopUp::ShowButtons() {
    const bool idle = QuestTaxi::currentQuestState() == QuestTaxiState::NONE;
    const bool betweenFares = QuestTaxi::currentQuestState() == QuestTaxiState::COMPLETE;
    const bool offers = idle || (betweenFares && QuestTaxi::HasFare());
    bodyOffer->SetActive(offers);
    bodyQuit->SetActive(!offers);
    btnAccept->SetActive(offers && !idle);
    btnCancel->SetActive(!idle);
    btnClose->SetActive(idle);
    btnStart->SetActive(idle);
}

void QuestPopUp::Accept() {
    Bus::Raise(StartQuestEvent{QuestType::TAXI});
    isPlaying = true;
    Close();
}

void QuestPopUp::Cancel() {
    // The job is ended before the ad is requested; closing the panel is left to the ad's callback.
    Bus::Raise(CancelQuestEvent{QuestType::TAXI});
    isPlaying = false;
    AdsManager::instance->ShowAdUnit(Guarded(this, [this] { Close(); }), "FA_QuitMissionTaxi");
}

void QuestPopUp::Close() {
    container->Close();
}

}  // namespace Kr::Scripts
