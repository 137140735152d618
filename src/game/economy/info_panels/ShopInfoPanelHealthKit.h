#pragma once

#include "engine/Forward.h"
#include "game/economy/info_panels/ShopInfoPanelDefault.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Describes health kits and how many are owned.
class ShopInfoPanelHealthKit : public ShopInfoPanelDefault {
public:
    Engine::Ref<Engine::Gui::Label> CurrHealthKitAmountText;

    void ShowInfo(Engine::Ref<Items::GameItem> incItem) override;
};

}  // namespace Game::Shop
