#pragma once

#include "game/economy/shop_screen/ItemShopUI.h"
#include "game/ui/kit/BaseBox.h"

namespace Game::Items {
class GameItem;
}

namespace Kr::Scripts {

/// The list of the package tab.
class ShopContainer : public OmbrixEngine::UI::BaseBox<ItemShopUI, Engine::Ref<Game::Items::GameItem>> {};

}  // namespace Kr::Scripts
