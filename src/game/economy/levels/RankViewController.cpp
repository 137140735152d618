/*
 * Runs what the rank-selling panels share. Enabling a panel fetches the managers, draws it through
 * the derived SetupViews and subscribes that method to gem and money changes, so the offer follows
 * the balance; disabling it unsubscribes. The protected helpers each draw one part of the offer,
 * and ShowLevels goes through the virtual FillVipView, so a derived panel can add to the cards.
 */
#include "game/economy/levels/RankViewController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/levels/GameItemView.h"
#include "game/economy/levels/VipLevelView.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/foundation/library/StringUtils.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/progress/PlayerInfoType.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Shop::ShopItem;
using Game::Shop::ShopManager;

namespace Game::UI {

void RankViewController::WhenEnabled() {
    // Must come first: the subscription below uses the manager fetched here.
    Init();
    SetupViews();
    for (const auto currency : {PlayerInfoType::Gems, PlayerInfoType::Money})
        m_PlayerInfoManager->AddOnValueChangedEvent(currency, this, &RankViewController::SetupViews);
}

void RankViewController::WhenDisabled() {
    // Without a manager there is nothing to unsubscribe from.
    if (!m_PlayerInfoManager) return;
    for (const auto currency : {PlayerInfoType::Gems, PlayerInfoType::Money})
        m_PlayerInfoManager->RemoveOnValueChangedEvent(currency, this, &RankViewController::SetupViews);
}

void RankViewController::Init() {
    m_PlayerInfoManager = PlayerInfoManager::Instance();
    m_ShopManager = ShopManager::Instance();
}

bool RankViewController::IsInitialized() const {
    return m_PlayerInfoManager && m_ShopManager;
}

void RankViewController::FillVipView(Ref<VipLevelView> view, int level) {
    view->SetVipLevel(std::to_string(level));
}

bool RankViewController::ShowOfferBelow(int level, int max) {
    const bool canRise = level < max;
    m_VipMaxPanel->SetActive(!canRise);
    m_VipRaisePanel->SetActive(canRise);
    m_UpgradeButtonHolder->SetActive(canRise);
    return canRise;
}

void RankViewController::ShowCost(int cost, bool inGems, bool affordable) {
    m_UpgradeCostLabel->Text = StringUtils::addDotMoney(cost) + " " + (inGems ? m_GemIconId : m_MoneyIconId);
    m_UpgradeButton->Interactable = affordable;
}

void RankViewController::ShowLevels(int level, int max) {
    FillVipView(m_CurrentVipView, level);
    FillVipView(m_NextVipView, level + 1);
    // With a maximum of 10, level 8 shows the cards 8, 9 and 10, while level 9 hides the third.
    // The second card needs no check, as the panels stop at ShowOfferBelow once the maximum is
    // reached.
    const bool hasAnother = level + 2 <= max;
    m_AfterNextVipView->Object().SetActive(hasAnother);
    if (hasAnother) FillVipView(m_AfterNextVipView, level + 2);
}

void RankViewController::ShowUnlocks(const std::vector<Ref<ShopItem>>& unlocked) {
    const auto content = m_NextVipView->GetUnlockItemsContent();
    // Each redraw starts from an empty holder, or the icons would pile up.
    ExtensionMethods::DestroyChildrens(content);
    for (const auto& button : unlocked)
        Instantiate(m_GameItemViewObject, content)->SetIcon(button->GameItem->ShopVariables.ItemIcon);
    m_NextVipView->ActivateUnlockItem(!unlocked.empty());
}

}  // namespace Game::UI
