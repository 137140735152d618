/*
 * Hands a clicked item button to ShopManager, and shows a sale badge while its item is discounted.
 */
#include "game/economy/shop/ShopItem.h"

#include "engine/ui/Label.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/SalesManager.h"
#include "game/economy/shop/ShopManager.h"

using namespace Engine;
using Game::Items::GameItem;

namespace Game::Shop {

// Setup does not refresh the badge, so an item assigned after waking needs another CheckSale.
void ShopItem::WhenAwake() {
    CheckSale();
}

void ShopItem::OnClick() {
    ShopManager::Instance()->SelectItem(this);
}

void ShopItem::CheckSale() {
    std::string badge;
    const auto sales = SalesManager::Instance();
    // The tests run left to right, so a missing manager or item hides the badge before either is
    // used.
    const bool onSale = sales && GameItem && sales->GetSale(GameItem->ID, badge) >= 1;
    if (onSale) SaleLabel->Text = badge;
    SaleImage->SetActive(onSale);
}

}  // namespace Game::Shop
