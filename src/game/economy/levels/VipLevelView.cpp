/*
 * Writes the texts of a level card and switches its unlocked items on or off. The level goes
 * straight to its label, while both bonuses go through ShopText.
 */
#include "game/economy/levels/VipLevelView.h"

#include "engine/ui/Label.h"
#include "game/economy/shop/ShopText.h"

using namespace Engine;
using Game::Shop::ShopText;

namespace Game::UI {

void VipLevelView::SetVipLevel(const std::string& text) {
    m_VipLevelLabel->Text = text;
}

void VipLevelView::SetMoneyBonus(const std::string& text) {
    ShopText::Show(m_MoneyBonusLabel, text);
}

void VipLevelView::SetExpBonus(const std::string& text) {
    ShopText::Show(m_ExpBonusLabel, text);
}

void VipLevelView::ActivateUnlockItem(bool value) {
    m_UnlockedItemsHolder->SetActive(value);
}

}  // namespace Game::UI
