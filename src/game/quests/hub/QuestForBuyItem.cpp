/*
 * Extends a quest with a sale offer that opens once the quest is complete. Buying tasks get hold
 * of the quest through Of and advance it with this class's MoveToTask.
 */
#include "game/quests/hub/QuestForBuyItem.h"

#include <stdexcept>

#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/Qwest.h"
#include "game/quests/views/QwestCompleteViewController.h"
#include "game/ui/menus/UIGame.h"

using Game::UI::UIGame;

namespace Game::GlobalComponent::Qwest {

QuestForBuyItem::QuestForBuyItem(const Qwest& source) {
    QwestTitle = source.QwestTitle;
    Rewards = source.Rewards;
    ShowQwestCompletePanel = source.ShowQwestCompletePanel;
    TimerValue = source.TimerValue;
    RepeatableQuest = source.RepeatableQuest;
    StartDialog = source.StartDialog;
    EndDialog = source.EndDialog;
    MMMarkId = source.MMMarkId;
    StartPosition = source.StartPosition;
    AdditionalStartPointRadius = source.AdditionalStartPointRadius;
    AnaltyicsIdentificator = source.AnaltyicsIdentificator;
}

void QuestForBuyItem::MoveToTask(std::shared_ptr<BaseTask> task) {
    Qwest::MoveToTask(task);
    // A null task means that the base call has just completed the quest, so the rewards are given
    // and the hub is informed before the offer appears.
    if (!task && buyItemReward.isBuyRewardActive) {
        UIGame::Instance()->questCompleteUI->ShowBuyItemPanel("We are offering you the following goods:",
                                                              buyItemReward);
    }
}

std::shared_ptr<QuestForBuyItem> QuestForBuyItem::Of(std::shared_ptr<Qwest> qwest) {
    const auto selling = std::dynamic_pointer_cast<QuestForBuyItem>(qwest);
    // Throwing exposes a wrongly assembled quest at once, where a null result would fail later.
    if (!selling) throw std::logic_error("A buying task needs a quest with a sale offer");
    return selling;
}

}  // namespace Game::GlobalComponent::Qwest
