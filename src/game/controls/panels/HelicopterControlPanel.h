#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/controls/panels/ControlPanel.h"

class JoyPad;

namespace InputMap {
class Joystick;
class TouchPad;
}  // namespace InputMap

namespace Game::Vehicle {

/// The touch controls of a helicopter.
class HelicopterControlPanel : public Game::GlobalComponent::ControlPanel {
public:
    static constexpr float GetInAnimationLength = 5.0f;  ///< Seconds.

    Engine::Ref<JoyPad> AimJoystick;
    Engine::Ref<InputMap::TouchPad> RotatePad;
    Engine::Ref<InputMap::Joystick> MoveJoystick;
    Engine::Ref<Engine::Gui::Image> ReloadIndicator;
    Engine::Ref<Engine::SceneObject> GetOutButton;

    /// Throws until a panel has woken.
    static Engine::Ref<HelicopterControlPanel> Instance();

    void OnOpen() override;
    void OnClose() override;
};

}  // namespace Game::Vehicle
