#pragma once

#include "engine/core/Ref.h"
#include "game/controls/panels/ControlPanel.h"

class JoyPad;

namespace InputMap {
class Joystick;
class TouchPad;
}  // namespace InputMap

namespace Game::GlobalComponent {

/// The touch controls of the hero on foot.
class CharacterControlPanel : public ControlPanel {
public:
    Engine::Ref<JoyPad> AimJoystick;
    Engine::Ref<InputMap::TouchPad> RotatePad;
    Engine::Ref<InputMap::Joystick> MoveJoystick;

    void OnOpen() override;
    void OnClose() override;
};

}  // namespace Game::GlobalComponent
