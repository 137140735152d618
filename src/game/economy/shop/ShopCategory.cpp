/*
 * Passes a clicked tab to ShopManager, and on setup prepares the button and hides the tab's
 * container until something else shows it.
 */
#include "game/economy/shop/ShopCategory.h"

#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"

using namespace Engine;
using Game::Items::GameItem;

namespace Game::Shop {

void ShopCategory::OnClick() {
    ShopManager::Instance()->ChangeCategory(this);
}

void ShopCategory::Setup(Ref<Items::GameItem> item) {
    ShopElement::Setup(item);
    Container->SetActive(false);
}

}  // namespace Game::Shop
