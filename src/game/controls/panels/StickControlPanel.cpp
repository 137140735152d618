/*
 * Switches the drag pad and the move stick with the panel, but turns the aim stick off both ways.
 */
#include "game/controls/panels/StickControlPanel.h"

#include "game/controls/widgets/JoyPad.h"
#include "packages/input_map/Joystick.h"
#include "packages/input_map/TouchPad.h"

namespace Game::GlobalComponent {

void StickControlPanel::EnableWidgets(bool open) {
    AimJoystick->SetEnabled(false);
    RotatePad->SetEnabled(open);
    MoveJoystick->SetEnabled(open);
}

}  // namespace Game::GlobalComponent
