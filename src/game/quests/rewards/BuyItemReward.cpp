/*
 * Sells the item drawn by StartSpontaiousQuest, looking its ID up anew on each call, so a redraw
 * between offer and purchase changes what is sold.
 */
#include "game/quests/rewards/BuyItemReward.h"

#include "game/economy/items/GameItem.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/StartSpontaiousQuest.h"

using Game::Character::PlayerInfoManager;
using Game::Items::ItemsManager;
using Game::Shop::ShopManager;

namespace Game::GlobalComponent::Qwest {

// The reward of the chosen kind must have been drawn, since its ID is read directly.
int BuyItemReward::takeRewardId() const {
    const auto draw = StartSpontaiousQuest::Instance();
    return (rewardIsACarNotAWeapon ? draw->rewardItemCar : draw->rewardItemWeapon)->ID;
}

bool BuyItemReward::IsHaveBuyReward() const {
    return static_cast<bool>(ItemsManager::Instance()->GetItem(takeRewardId()));
}

void BuyItemReward::BuyItem() const {
    // Exactly enough is enough: with a price of 500, a balance of 500 drops to 0 and 499 buys
    // nothing.
    if (PlayerInfoManager::Money() < price) return;
    const auto item = ItemsManager::Instance()->GetItem(takeRewardId());
    // The price is taken before the events are raised, so their listeners already see the reduced
    // balance.
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - price);
    GameEventManager::Instance()->Event->GetShopEvent();
    GameEventManager::Instance()->Event->BuyItemEvent(item);
    ShopManager::Instance()->Give(item, true);
}

}  // namespace Game::GlobalComponent::Qwest
