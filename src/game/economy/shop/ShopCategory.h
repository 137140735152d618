#pragma once

#include "engine/Forward.h"
#include "game/economy/shop/ShopElement.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// A tab of the classic shop.
class ShopCategory : public ShopElement {
public:
    Engine::Ref<Engine::SceneObject> Container;  ///< Holds the tab's item buttons.

    void OnClick() override;
    void Setup(Engine::Ref<Items::GameItem> item) override;
};

}  // namespace Game::Shop
