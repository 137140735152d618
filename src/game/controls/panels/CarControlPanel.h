#pragma once

#include "game/controls/panels/ControlPanel.h"

namespace Game::GlobalComponent {

/// The touch controls of a car.
class CarControlPanel : public ControlPanel {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    void EnableWidgets(bool open);
};

}  // namespace Game::GlobalComponent
