/*
 * Keeps a set of daily missions for the current day: it restores the saved set or draws a new one,
 * follows its progress and pays the rewards. A mission exists as a record in `missions`, which
 * goes to the save file, and as a quest in the player's journal, which holds the counters;
 * `JournalId()` ties the two together. Counter messages pass through TrackProgress into the
 * records, then to the rows and, at quarter steps, to the save. SetUpDay runs at the start and
 * again when the day changes.
 */
#include "game/quests/daily/DailyMissionController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/system/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/economy/rewards/RewardInfo.h"
#include "game/foundation/library/StringUtils.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/progress/PlayerInfoType.h"
#include "game/quests/daily/DailyMissionConfig.h"
#include "game/quests/daily/DailyMissionElement.h"
#include "game/quests/daily/DailyMissionInfo.h"
#include "game/quests/framework/Missions.h"
#include "game/quests/framework/QuestData.h"
#include "game/quests/framework/RewardInfoEvent.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/kit/UIElement.h"
#include "packages/events/Bus.h"
#include "packages/quests/Messages.h"
#include "packages/quests/QuestJournal.h"
#include "packages/quests/SaveSystem.h"
#include "packages/save_file/SaveFile.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;

namespace Kr::Scripts {

namespace {

using Mission = std::shared_ptr<DailyMissionInfo>;

constexpr const char* TimeKey = "DailyMissionTime";
constexpr const char* MissionsKey = "DailyMission";
constexpr const char* ClaimedKey = "DailyMissionClaimed";

// One entry per slot, so a full set is four missions: two of difficulty 0, one of 1 and one of 2.
// The values also index an element's `goals` and `rewards`.
constexpr std::array SlotDifficulties{0, 0, 1, 2};
constexpr int SavesPerMission = 4;  // Progress is saved at each quarter.

// Works from the journal's counters, so 5 done of 20 gives 0.25. A goal of zero gives 0 instead of
// a division by zero, and a count beyond the goal gives more than 1.
float ProgressOf(const DailyMissionInfo& mission) {
    const int goal = Quests::GetCounter(mission.JournalId(), DailyMissionInfo::GoalCounter);
    const int done = Quests::GetCounter(mission.JournalId(), DailyMissionInfo::ProgressCounter);
    return goal > 0 ? static_cast<float>(done) / goal : 0.0f;
}

// The quest takes the id with the difficulty appended, because all later lookups of its counters
// go by that id. `goals.at` throws when the element has no goal for the difficulty.
void Give(const DailyMissionElement& element, const DailyMissionInfo& mission) {
    const auto quest = Quests::GiveQuest(element.quest);
    quest->Source = nullptr;
    quest->Id = mission.JournalId();
    quest->SetCounter(DailyMissionInfo::GoalCounter, element.goals.at(mission.selectMode));
}

void PayAndShow(int money) {
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, money);
    ::Events::Bus::Raise(RewardInfoEvent{{RewardInfo{.countReward = money}}});
}

}  // namespace

void DailyMissionController::WhenStarted() {
    SetUpDay();
}

void DailyMissionController::EachFrame() {
    if (!IsSetOfToday()) SetUpDay();
}

bool DailyMissionController::IsSetOfToday() const {
    return currentTimeDaily.DayOfYear() == WallClock::Now().DayOfYear();
}

void DailyMissionController::SetUpDay() {
    // SetUpDay runs more than once, so the earlier listener goes first. This also keeps counter
    // messages away from TrackProgress while the set is being rebuilt.
    Quests::Messages::StopListening(this);
    // Without a stored time this falls back to now, which counts as today; RestoreSet then finds
    // no records and a set is drawn.
    currentTimeDaily = SaveFile::Load(TimeKey, WallClock::Now());
    if (!IsSetOfToday() || !RestoreSet()) DrawSet();
    Quests::Messages::Listen(
        this, [this](const Quests::Message& message) { TrackProgress(message.Parameter); },
        Quests::Messages::CounterChanged);
    ShowRows();
}

bool DailyMissionController::RestoreSet() {
    missions.clear();
    for (const auto& saved : SaveFile::Load<std::vector<Scripts::DailyMissionInfo>>(MissionsKey)) {
        const DailyMissionElement* element = DailyMissionConfig->Find(saved.id);
        // A record whose quest has left the config, or whose difficulty no slot uses, rejects the
        // whole set. DrawSet clears the records restored so far.
        if (!element || !Contains(SlotDifficulties, saved.selectMode)) return false;
        if (!Quests::QuestJournal::OfPlayer()->Find(saved.JournalId())) Give(*element, saved);
        missions.push_back(std::make_shared<Scripts::DailyMissionInfo>(saved));
        // Taken from the counters and not from the record, which is saved only at quarter steps
        // and may lag behind.
        missions.back()->progress = ProgressOf(saved);
    }
    return !missions.empty();
}

void DailyMissionController::DrawSet() {
    // Set before the early return below, or EachFrame would go on seeing an old day and log the
    // error every frame.
    currentTimeDaily = WallClock::Now();
    missions.clear();
    // Two slots share difficulty 0 and a fresh draw skips a mission already held at the same
    // difficulty, so one element could not fill both.
    if (DailyMissionConfig->missions.size() < 2) return Log::Error("Daily missions need at least two to draw from");

    SaveFile::Save(ClaimedKey, false);
    const auto journal = Quests::QuestJournal::OfPlayer();
    for (const auto& quest : journal->Quests()) {
        if (Missions::IsDaily(quest)) journal->Delete(quest);
    }
    for (const int difficulty : SlotDifficulties) {
        const Mission mission = RandomMission(difficulty, {});
        if (!mission) continue;
        missions.push_back(mission);
        Give(*DailyMissionConfig->Find(mission->id), *mission);
    }
    // The journal goes with the set, or a killed game would bring yesterday's counters back.
    Quests::SaveSystem::SaveToSlot();
    SaveSet();
    // Written after the journal and the records: if the game stops earlier, an older stored date
    // remains and the next start draws again.
    SaveFile::Save(TimeKey, currentTimeDaily);
}

Mission DailyMissionController::RandomMission(int index, const std::string& oldQuest) {
    std::vector<std::string> candidates;
    for (const DailyMissionElement& element : DailyMissionConfig->missions) {
        const std::string& id = element.quest->Id;
        const bool isHeld = std::ranges::any_of(
            missions, [&](const Mission& held) { return held->id == id && held->selectMode == index; });
        // A fresh draw passes no old quest and takes only missions not held at this difficulty. A
        // reroll takes anything but the old quest, even one another slot holds: with A and B both
        // held at difficulty 0, rerolling A can give B.
        if (!isHeld || (!oldQuest.empty() && id != oldQuest)) candidates.push_back(id);
    }
    if (candidates.empty()) return nullptr;
    return std::make_shared<Scripts::DailyMissionInfo>(
        Scripts::DailyMissionInfo{.id = Random::Pick(candidates), .selectMode = index});
}

void DailyMissionController::TrackProgress(const std::string& questId) {
    if (std::ranges::none_of(missions, [&](const Mission& mission) { return mission->JournalId() == questId; })) return;
    bool worthSaving = false;
    // Goes through every record, since two slots may share the quest that changed.
    for (const Mission& mission : missions) {
        const float before = std::exchange(mission->progress, ProgressOf(*mission));
        // Compares whole quarters: going from 0.2 to 0.3 turns 0.8 into 1.2, so 0 becomes 1 and
        // the set is saved; going from 0.3 to 0.4 stays at 1 and is not.
        worthSaving |=
            Math::TruncateToInt(before * SavesPerMission) != Math::TruncateToInt(mission->progress * SavesPerMission);
    }
    ShowRows();
    if (worthSaving) SaveSet();
}

void DailyMissionController::SaveSet() const {
    std::vector<Scripts::DailyMissionInfo> records;
    for (const Mission& mission : missions) records.push_back(*mission);
    SaveFile::Save(MissionsKey, records);
}

void DailyMissionController::ShowRows() {
    UpdateView();
    SetDataSource(missions);
}

void DailyMissionController::Toggle() {
    container->Toggle();
    UpdateView();
    // The game stands still while the box is open and runs at normal speed once it is closed.
    Time::SetScale(container->IsActive() ? 0.0f : 1.0f);
}

int DailyMissionController::ClaimedCount() const {
    return static_cast<int>(std::ranges::count_if(missions, [](const Mission& mission) { return mission->claimed; }));
}

void DailyMissionController::UpdateView() {
    const bool finalClaimed = SaveFile::Load(ClaimedKey, false);
    const bool allClaimed = ClaimedCount() >= SizeOf(SlotDifficulties);
    rewardFinalText->Text = StringUtils::addDotMoney(DailyMissionConfig->rewardCompleteAll);
    layerProgress->ToggleValue(!finalClaimed);
    layerClaimed->ToggleValue(allClaimed && finalClaimed);
    btnClaim->Interactable = allClaimed && !finalClaimed;
    // Ticks fill from the first toggle by number claimed: two claimed missions light toggles 0 and
    // 1, whichever slots they came from.
    for (int i = 0; i < SizeOf(checkMission); ++i) checkMission[i]->SetOn(i < ClaimedCount());
}

void DailyMissionController::ClaimLast() {
    if (ClaimedCount() < SizeOf(SlotDifficulties) || SaveFile::Load(ClaimedKey, false)) return;
    // Stored before paying, so that another call stops at the check above.
    SaveFile::Save(ClaimedKey, true);
    UpdateView();
    PayAndShow(DailyMissionConfig->rewardCompleteAll);
}

int DailyMissionController::MarkClaimed(const std::shared_ptr<Scripts::DailyMissionInfo>& mission) {
    // The order matters: a mission that is no longer in the set is turned away without being
    // marked. The exchange marks and tests in one step, so a second claim gets 0.
    if (!Contains(missions, mission) || std::exchange(mission->claimed, true)) return 0;
    ShowRows();
    SaveSet();
    return DailyMissionConfig->Find(mission->id)->rewards.at(mission->selectMode);
}

void DailyMissionController::Claim(Row item) {
    const Mission mission = item->Data();
    const int reward = MarkClaimed(mission);
    const auto quest = Quests::QuestJournal::OfPlayer()->Find(mission->JournalId());
    // The reward travels with the quest in the success event; the money is not changed here,
    // unlike in ClaimX2.
    if (reward > 0 && quest)
        GlobalVariables::Instance()->missionSuccessEvent->Raise(QuestData{quest, {RewardInfo{.countReward = reward}}});
}

void DailyMissionController::ClaimX2(Row item) {
    // The mission is captured at the click, because the row may show another one when the video
    // ends. MarkClaimed then checks it afresh, and a reward of 100 pays 200.
    AdsManager::instance->ShowRewardVideo(Guarded(this,
                                                  [this, mission = item->Data()] {
                                                      if (const int reward = MarkClaimed(mission); reward > 0)
                                                          PayAndShow(2 * reward);
                                                  }),
                                          {});
}

void DailyMissionController::Reroll(Row item) {
    AdsManager::instance->ShowRewardVideo(Guarded(this, [this, mission = item->Data()] { Replace(mission); }), {});
}

void DailyMissionController::Replace(const std::shared_ptr<Scripts::DailyMissionInfo>& mission) {
    const Mission drawn = Contains(missions, mission) ? RandomMission(mission->selectMode, mission->id) : nullptr;
    if (!drawn) return;
    // Two slots that hold the same mission share one quest in the journal.
    const auto journal = Quests::QuestJournal::OfPlayer();
    // Must be read before the record is overwritten, as it is built from the record's id and
    // difficulty.
    const std::string oldId = mission->JournalId();
    // The assignment below replaces every field, so the count is carried over first while progress
    // and claimed start fresh. Writing into the same object keeps the pointers held by rows and
    // callbacks valid.
    drawn->rerollCount = mission->rerollCount + 1;
    *mission = *drawn;
    if (std::ranges::none_of(missions, [&](const Mission& held) { return held->JournalId() == oldId; }))
        journal->Delete(journal->Find(oldId));
    if (!journal->Find(mission->JournalId())) Give(*DailyMissionConfig->Find(mission->id), *mission);

    // Reads the progress anew, as a quest shared with another slot may already have some, and
    // refreshes the rows.
    TrackProgress(mission->JournalId());
    Quests::SaveSystem::SaveToSlot();
    // TrackProgress saves only when a quarter is crossed, but a reroll has to be stored in any
    // case.
    SaveSet();
}

}  // namespace Kr::Scripts
