#pragma once

#include "engine/Forward.h"
#include "game/economy/shop/ShopElement.h"

namespace Game::Shop {

/// An item button of the classic shop.
class ShopItem : public ShopElement {
public:
    Engine::Ref<Engine::SceneObject> SaleImage;
    Engine::Ref<Engine::Gui::Label> SaleLabel;

    void OnClick() override;
    void CheckSale();

    void WhenAwake() override;
};

}  // namespace Game::Shop
