#pragma once

#include "game/economy/info_panels/ExpandableInfoPanel.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Describes any item by name, text and icon.
class ShopInfoPanelDefault : public ExpandableInfoPanel {
public:
    void WhenEnabled() override;
    void EachFrame() override;

protected:
    static void ShowAmount(Engine::Ref<Engine::Gui::Label> label, Engine::Ref<Items::GameItem> item);
};

}  // namespace Game::Shop
