#pragma once

#include "engine/Forward.h"
#include "game/economy/info_panels/ShopInfoPanelDefault.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Describes ammunition and how much of it is owned.
class ShopInfoPanelAmmo : public ShopInfoPanelDefault {
public:
    Engine::Ref<Engine::Gui::Label> AmmoTypeText;
    Engine::Ref<Engine::Gui::Label> CurrAmmoAmountText;

    void ShowInfo(Engine::Ref<Items::GameItem> incItem) override;
};

}  // namespace Game::Shop
