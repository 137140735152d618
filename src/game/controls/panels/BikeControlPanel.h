/*
 * Declares a panel that switches its widgets through one private method and leaves the timing of
 * the get-out button to its base.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/controls/panels/ControlPanel.h"

class ControlButtonManager;

namespace InputMap {
class Joystick;
}

namespace Game::GlobalComponent {

/// The touch controls of a bicycle.
class BikeControlPanel : public ControlPanel {
public:
    std::vector<Engine::Ref<InputMap::Joystick>> Joysticks;
    Engine::Ref<ControlButtonManager> ButtonManager;
    Engine::Ref<Engine::SceneObject> GetOutButton;
    // Counted from OnOpen; it is the wait before the get-out button shows.
    float GetInAnimationLength = 0.0f;  ///< Seconds.

    void OnOpen() override;
    void OnClose() override;

private:
    void EnableWidgets(bool open);
};

}  // namespace Game::GlobalComponent
