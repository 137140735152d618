/*
 * Holds the widgets for two vehicle settings and the values their bars move towards. ShowInfo
 * writes the targets and EachFrame reads them.
 */
#pragma once

#include "engine/Forward.h"
#include "game/economy/info_panels/ExpandableInfoPanel.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Shows a vehicle's top speed and acceleration.
class ShopInfoPanelVehicle : public ExpandableInfoPanel {
public:
    Engine::Ref<Engine::Gui::Slider> m_MaxSpeedSlider;
    Engine::Ref<Engine::Gui::Label> m_MaxSpeedText;
    Engine::Ref<Engine::Gui::Slider> m_AccelerationSlider;
    Engine::Ref<Engine::Gui::Label> m_AccelerationText;

    void ShowInfo(Engine::Ref<Items::GameItem> incItem) override;

    void WhenEnabled() override;
    void EachFrame() override;

private:
    // The target of the bar, not its present position; 0 until a vehicle is shown.
    float speed = 0.0f;
    float acceleration = 0.0f;
};

}  // namespace Game::Shop
