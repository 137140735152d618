#pragma once

#include "engine/Forward.h"
#include "game/economy/info_panels/ShopInfoPanelDefault.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Describes armour plates and how many are owned.
class ShopInfoPanelBodyArmor : public ShopInfoPanelDefault {
public:
    Engine::Ref<Engine::Gui::Label> CurrBodyArmorAmountText;

    void ShowInfo(Engine::Ref<Items::GameItem> incItem) override;
};

}  // namespace Game::Shop
