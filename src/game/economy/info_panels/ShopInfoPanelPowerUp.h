#pragma once

#include "engine/Forward.h"
#include "game/economy/info_panels/ShopInfoPanel.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Shows how long a power-up still runs or rests.
class ShopInfoPanelPowerUp : public ShopInfoPanel {
public:
    Engine::Ref<Engine::Gui::Slider> RemainingTimeSlider;
    Engine::Ref<Engine::Gui::Slider> RemainingCooldownSlider;

    void ShowInfo(Engine::Ref<Items::GameItem> incItem) override;
};

}  // namespace Game::Shop
