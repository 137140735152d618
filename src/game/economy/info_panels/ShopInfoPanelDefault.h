#pragma once

#include "game/economy/info_panels/ExpandableInfoPanel.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Describes any item by name, text and icon.
class ShopInfoPanelDefault : public ExpandableInfoPanel {
public:
    void ShowInfo(Engine::Ref<Items::GameItem> incItem) override;
};

}  // namespace Game::Shop
