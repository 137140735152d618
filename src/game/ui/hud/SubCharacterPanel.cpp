/*
 * Shows the move stick and look pad on opening and hides them on closing.
 */
#include "game/ui/hud/SubCharacterPanel.h"

#include "game/controls/widgets/JoyPad.h"
#include "packages/input_map/Joystick.h"
#include "packages/input_map/TouchPad.h"

namespace Game {

using namespace Engine;

void SubCharacterPanel::OnOpen() {
    SwitchControls(true);
}

void SubCharacterPanel::OnClose() {
    SwitchControls(false);
}

void SubCharacterPanel::SwitchControls(bool open) {
    // Off in both cases, so opening this panel also hides the aim stick.
    AimJoystick->Object().SetActive(false);
    RotatePad->Object().SetActive(open);
    MoveJoystick->Object().SetActive(open);
}

}  // namespace Game
