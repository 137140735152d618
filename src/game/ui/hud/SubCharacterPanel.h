#pragma once

#include "engine/core/Ref.h"
#include "game/controls/panels/SubPanel.h"

class JoyPad;

namespace InputMap {
class Joystick;
class TouchPad;
}  // namespace InputMap

namespace Game {

/// The on-foot controls: move stick and look pad.
class SubCharacterPanel : public Game::GlobalComponent::SubPanel {
public:
    Engine::Ref<JoyPad> AimJoystick;
    Engine::Ref<InputMap::TouchPad> RotatePad;
    Engine::Ref<InputMap::Joystick> MoveJoystick;

    void OnOpen() override;
    void OnClose() override;

private:
    void SwitchControls(bool open);
};

}  // namespace Game
