#pragma once

#include "game/controls/panels/ControlPanel.h"

class JoyPad;

namespace InputMap {
class Joystick;
class TouchPad;
}  // namespace InputMap

namespace Game::GlobalComponent {

/// The base of panels with a move stick, a drag pad and an aim stick.
class StickControlPanel : public ControlPanel {
public:
    Engine::Ref<JoyPad> AimJoystick;  ///< Off until a LookControlsSwitcher hands it a finger.
    Engine::Ref<InputMap::TouchPad> RotatePad;
    Engine::Ref<InputMap::Joystick> MoveJoystick;

    void OnOpen() override { EnableWidgets(true); }
    void OnClose() override { EnableWidgets(false); }

private:
    void EnableWidgets(bool open);
};

}  // namespace Game::GlobalComponent
