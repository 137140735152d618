/*
 * Writes an item's name and description into two labels through ShopText, the common part that a
 * derived panel runs before it adds its own facts.
 */
#include "game/economy/info_panels/ShopInfoPanel.h"

#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopText.h"

using namespace Engine;
using Game::Items::GameItem;

namespace Game::Shop {

void ShopInfoPanel::ShowInfo(Ref<GameItem> incItem) {
    ShopText::Show(ItemName, ShopText::Heading(incItem->ShopVariables.Name));
    ShopText::Show(Description, ShopText::Heading(incItem->ShopVariables.Description));
}

}  // namespace Game::Shop
