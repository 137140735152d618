/*
 * Sells the experience for the next level at a fixed price per point, in gems or money. SetupViews
 * draws the offer and Upgrade carries it out; both work out the cost from ExpForNextLevel, so the
 * price shown and the price charged follow one rule. The base class supplies the panels and the
 * other managers.
 */
#include "game/economy/levels/LevelViewController.h"

#include "game/economy/levels/VipLevelView.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/player/progress/LevelManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/progress/PlayerInfoType.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Character::Stats::LevelManager;
using Game::Shop::ShopItem;

namespace Game::UI {

void LevelViewController::Init() {
    RankViewController::Init();
    m_LevelManager = LevelManager::Instance();
}

bool LevelViewController::IsInitialized() const {
    return RankViewController::IsInitialized() && m_LevelManager;
}

bool LevelViewController::CanBuyUpgarde(int cost) const {
    return (m_InGemCost ? PlayerInfoManager::Gems() : PlayerInfoManager::Money()) >= cost;
}

void LevelViewController::SetupViews() {
    if (!IsInitialized()) return;
    const int level = PlayerInfoManager::Level();
    const int max = m_PlayerInfoManager->GetMaxValue(PlayerInfoType::LvL);
    if (!ShowOfferBelow(level, max)) return;

    // If 250 points are needed at 2 each, the cost is 500.
    const int cost = GetUpgradeCost(m_LevelManager->ExpForNextLevel);
    ShowCost(cost, m_InGemCost, CanBuyUpgarde(cost));
    ShowLevels(level, max);
    m_NextVipView->SetMoneyBonus("SP: <color=orange>+1</color>");
    std::vector<Ref<ShopItem>> unlocked;
    m_ShopManager->GetShopItemsByLevel(unlocked, level + 1);
    ShowUnlocks(unlocked);
}

void LevelViewController::Upgrade() {
    if (!IsInitialized() || PlayerInfoManager::Level() >= m_PlayerInfoManager->GetMaxValue(PlayerInfoType::LvL)) return;
    // Read once before paying, so the experience granted is the amount that was priced.
    const int experience = m_LevelManager->ExpForNextLevel;
    const int cost = GetUpgradeCost(experience);
    if (!CanBuyUpgarde(cost)) return;

    m_PlayerInfoManager->ChangeInfoValue(m_InGemCost ? PlayerInfoType::Gems : PlayerInfoType::Money, -cost);
    m_InGemCost ? m_PlayerInfoManager->AddSpendGems(-cost) : m_PlayerInfoManager->AddSpendMoney(-cost);
    m_LevelManager->AddExperience(experience, false);
    // A redraw set off by the payment can come before the experience is added, so the panel is
    // drawn again here.
    SetupViews();
}

}  // namespace Game::UI
