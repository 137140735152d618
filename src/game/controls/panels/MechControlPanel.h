#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/controls/panels/ControlPanel.h"

class JoyPad;

namespace InputMap {
class Joystick;
class TouchPad;
}  // namespace InputMap

namespace Game::GlobalComponent {

/// The touch controls of a mech.
class MechControlPanel : public ControlPanel {
public:
    Engine::Ref<JoyPad> AimJoystick;
    Engine::Ref<InputMap::TouchPad> RotatePad;
    Engine::Ref<InputMap::Joystick> MoveJoystick;
    Engine::Ref<Engine::Gui::Image> ReloadIndicator;
    Engine::Ref<Engine::SceneObject> GetOutButton;
    Engine::Ref<Engine::SceneObject> RotateRight;
    Engine::Ref<Engine::SceneObject> RotateLeft;
    float GetInAnimationLength = 0.0f;  ///< Seconds.

    /// Throws until a panel has woken.
    static Engine::Ref<MechControlPanel> Instance();

    void EnableToSideRotationButtons();
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace Game::GlobalComponent
