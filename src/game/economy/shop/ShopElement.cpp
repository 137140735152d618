/*
 * Gives a shop button its item and icon, and switches its background and icon between states
 * together.
 */
#include "game/economy/shop/ShopElement.h"

#include "game/economy/items/GameItem.h"
#include "game/ui/styling/ActivableImageComponent.h"

using namespace Engine;
using Game::Items::GameItem;

namespace Game::Shop {

void ShopElement::Setup(Ref<Items::GameItem> item) {
    GameItem = item;
    back->SetState(false);
    icon->SetState(false);
    icon->SetSprite(item->ShopVariables.ItemIcon);
}

void ShopElement::SetActivate(bool state) {
    for (const auto& image : {back, icon}) {
        // An image already in the wanted state is left alone, so repeated calls do not set it
        // again.
        if (!image->CheckState(state)) image->SetState(state);
    }
}

}  // namespace Game::Shop
