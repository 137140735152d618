/*
 * Fills one row of the daily mission list: the texts and the reward come from the config, the
 * counts from the journal's counters, and the layers and reroll button follow the record.
 */
#include "game/quests/daily/ItemDailyMission.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/library/StringUtils.h"
#include "game/quests/daily/DailyMissionConfig.h"
#include "game/quests/daily/DailyMissionElement.h"
#include "game/quests/daily/DailyMissionInfo.h"
#include "game/ui/kit/BaseItem.h"
#include "packages/quests/QuestJournal.h"

using OmbrixEngine::UI::BaseItem;

namespace Kr::Scripts {

void ItemDailyMission::setData(std::shared_ptr<DailyMissionInfo> info) {
    BaseItem::setData(info);
    const DailyMissionElement* element = DailyMissionConfig::Instance()->Find(info->id);
    // Without a config entry the base class has the new record, but the widgets keep what they
    // showed before.
    if (!element) return;
    nameLabel->Text = element->quest->Title;
    desLabel->Text = element->quest->Labels.at(0);
    rewardLabel->Text = StringUtils::addDotMoney(element->rewards.at(info->selectMode));

    const std::string journalId = info->JournalId();
    slideProgress->SetValue(info->progress);
    const int goal = Quests::GetCounter(journalId, DailyMissionInfo::GoalCounter);
    // Caps the count at the goal, so 12 done of 10 reads 10/10.
    const int done = std::min(goal, Quests::GetCounter(journalId, DailyMissionInfo::ProgressCounter));
    progressLabel->Text = fmt::format("{0}/{1}", done, goal);

    claimedLayer->SetActive(info->claimed);
    // The three conditions exclude each other, so one layer shows: claimed comes first, then
    // progress decides at 1.
    layerCompleted->SetActive(!info->claimed && info->progress >= 1);
    layerProgress->SetActive(!info->claimed && info->progress < 1);
    btnReroll->Interactable = info->rerollCount < DailyMissionInfo::MaxRerolls;
}

}  // namespace Kr::Scripts
