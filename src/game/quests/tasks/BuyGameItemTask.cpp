/*
 * Advances the player money or gems, highlights the way to an item in the shop and moves on once
 * that item is bought. TaskStart() records what it paid in `advance`, and Finished() takes the
 * same sum back if the task fails. The highlights are shared by all purchase tasks, so a task that
 * ends first looks for another one that still needs them.
 */
#include "game/quests/tasks/BuyGameItemTask.h"

#include <algorithm>

#include "game/economy/items/GameItem.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/progress/PlayerInfoType.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"
#include "game/quests/views/UIHighlightsManager.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Items::GameItem;
using Game::Items::ItemsManager;
using Game::Shop::ShopManager;

namespace Game::GlobalComponent::Qwest {

void BuyGameItemTask::TaskStart() {
    BaseTask::TaskStart();
    targetItem = ItemsManager::Instance()->GetItem(ItemID);
    // Cleared before the early exit below, so a task skipped because the item is already owned has
    // nothing to take back.
    advance = 0;
    // Only items limited to one can be skipped this way; others have to be bought again.
    if (targetItem->ShopVariables.MaxAmount == 1 && ShopManager::Instance()->BoughtAlredy(targetItem)) return MoveOn();

    // A negative setting counts as no advance: -50 gives 0, and Pay() then does nothing.
    advance = std::max(AddMoneyBeforeStartTask, 0);
    Pay(advance);
    LightTheWay();
}

void BuyGameItemTask::LightTheWay() const {
    if (const auto highlights = UIHighlightsManager::Instance()) {
        highlights->SetTargetItem(targetItem);
        highlights->ActivateShopButtonsHighlights(true);
    }
}

std::shared_ptr<BuyGameItemTask> BuyGameItemTask::OtherPurchaseUnderWay() const {
    const auto& running = GameEventManager::Instance()->ActiveQwests;
    // Walks backwards so that the last qwest in the list wins.
    for (auto qwest = running.rbegin(); qwest != running.rend(); ++qwest) {
        const auto other = std::dynamic_pointer_cast<BuyGameItemTask>((*qwest)->GetCurrentTask());
        // An empty targetItem means that task has not started yet, so there is nothing to point
        // at.
        if (other && other.get() != this && other->targetItem) return other;
    }
    return nullptr;
}

void BuyGameItemTask::BuyItemEvent(Ref<GameItem> item) {
    // Compares IDs, not references, so any instance of the item counts.
    if (item && item->ID == ItemID) MoveOn();
}

void BuyGameItemTask::Finished(bool onSucces) {
    // With another job's purchase still to make, the lights lead on to that one instead of going out.
    if (const auto other = OtherPurchaseUnderWay()) {
        other->LightTheWay();
    } else {
        DeactivateHighLights(onSucces);
    }
    // Takes back the recorded sum, not the setting: after an advance of 500 this pays -500. On
    // success the player keeps it.
    if (!onSucces) Pay(-advance);
    BaseTask::Finished(onSucces);
}

void BuyGameItemTask::Pay(int amount) const {
    if (amount == 0) return;
    if (InGems) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + amount);
    } else {
        // Unlike gems, which are set to a new total, money is changed by a difference.
        PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, amount, true);
    }
}

void BuyGameItemTask::DeactivateHighLights(bool showExit) {
    const auto highlights = UIHighlightsManager::Instance();
    if (!highlights) return;
    highlights->ActivateShopButtonsHighlights(false);
    highlights->SetTargetItem(nullptr);
    // The way out is lit only after a successful purchase.
    highlights->ActivateExitShopButtonsHighlights(showExit);
}

}  // namespace Game::GlobalComponent::Qwest
