/*
 * Sells the next VIP level as a shop item. SetupViews shows the item's price and what the level
 * unlocks; Upgrade picks the item by the same rule, checks the balance again and leaves the
 * purchase to the shop. FillVipView adds the money and experience bonuses to the base card, so
 * every card drawn by ShowLevels carries them.
 */
#include "game/economy/levels/VipViewController.h"

#include "engine/system/Text.h"
#include "game/economy/items/GameItemBonus.h"
#include "game/economy/levels/VipLevelView.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/ShopText.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/progress/PlayerInfoType.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Shop::ShopItem;
using Game::Shop::ShopText;

namespace Game::UI {

void VipViewController::SetupViews() {
    if (!IsInitialized()) return;
    const int vip = PlayerInfoManager::VipLevel();
    const int max = m_PlayerInfoManager->GetMaxValue(PlayerInfoType::VipLvL);
    if (!ShowOfferBelow(vip, max)) return;

    // The index is the VIP level itself: at VIP 2 the offer is element 3. The maximum check above
    // must come first, as at() throws when the index is past the end.
    const auto item = m_VipsGameItems.at(vip + 1);
    ShowCost(item->ShopVariables.price, item->ShopVariables.gemPrice, m_ShopManager->EnoughMoneyToBuyItem(item));
    ShowLevels(vip, max);
    std::vector<Ref<ShopItem>> unlocked;
    m_ShopManager->GetShopItemsByVip(unlocked, vip + 1);
    ShowUnlocks(unlocked);
}

void VipViewController::FillVipView(Ref<VipLevelView> view, int level) {
    RankViewController::FillVipView(view, level);
    const auto bonusOn = [&](PlayerInfoType counter) {
        // The value is shown as a percentage without conversion, so 15 reads as +15%.
        return "+" + Text::Shortest(m_PlayerInfoManager->GetVipMult(counter, level)) + "%";
    };
    view->SetMoneyBonus(ShopText::Fact("MONEY BONUS: ", bonusOn(PlayerInfoType::Money)));
    view->SetExpBonus(ShopText::Fact("EXP BONUS: ", bonusOn(PlayerInfoType::Experience)));
}

void VipViewController::Upgrade() {
    if (!IsInitialized()) return;
    const int vip = PlayerInfoManager::VipLevel();
    if (vip >= m_PlayerInfoManager->GetMaxValue(PlayerInfoType::VipLvL)) return;
    const auto item = m_VipsGameItems.at(vip + 1);
    if (!m_ShopManager->EnoughMoneyToBuyItem(item)) return;
    m_ShopManager->Buy(item);
    SetupViews();
}

}  // namespace Game::UI
