/*
 * Fills a buy button from an item's shop terms. ShowItem reads the item and the shared icons, then
 * hands each part to its setter, and the setters can also be called on their own. The icon and the
 * stack label may be missing, while the price label and the currency icon must be assigned.
 */
#include "game/economy/shop/BuyButtonView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/library/StringUtils.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Shop::ShopManager;

namespace Game::UI {

void BuyButtonView::ShowItem(Ref<GameItem> item) {
    const auto& terms = item->ShopVariables;
    const auto& icons = ShopManager::Instance()->ShopIcons;
    // The count is shown from 2 pieces upward; for a single piece the label is switched off,
    // though its text is still set.
    SetActiveStack(terms.PerStackAmount > 1);
    SetStack("+" + StringUtils::addDotMoney(terms.PerStackAmount));
    SetIcon(terms.ItemIcon);
    // The day's sale is already taken off here, so the button never shows the full price of a
    // discounted item.
    SetPrice(StringUtils::addDotMoney(ShopManager::SalePrice(item)));
    SetCurrencyIcon(terms.gemPrice ? icons.Gems : icons.Money);
}

void BuyButtonView::SetIcon(Ref<Sprite> sprite) {
    if (m_Icon) m_Icon->Sprite = sprite;
}

void BuyButtonView::SetPrice(const std::string& text) {
    m_PriceLabel->Text = text;
}

void BuyButtonView::SetPriceColor(Color color) {
    m_PriceLabel->Tint = color;
}

void BuyButtonView::SetCurrencyIcon(Ref<Sprite> sprite) {
    m_CurrencyIcon->Sprite = sprite;
}

void BuyButtonView::SetCurrencyColor(Color color) {
    m_CurrencyIcon->Tint = color;
}

void BuyButtonView::SetStack(const std::string& text) {
    if (m_StackLabel) m_StackLabel->Text = text;
}

void BuyButtonView::SetActiveStack(bool value) {
    if (m_StackLabel) m_StackLabel->Object().SetActive(value);
}

}  // namespace Game::UI
