/*
 * Switches the sticks and the button manager with the panel, and shows the get-out button after a
 * delay.
 */
#include "game/controls/panels/BikeControlPanel.h"

#include "game/controls/widgets/ControlButtonManager.h"
#include "packages/input_map/Joystick.h"

namespace Game::GlobalComponent {

void BikeControlPanel::OnOpen() {
    EnableWidgets(true);
    DefferedGetOutButtonActivate(GetOutButton, GetInAnimationLength);
}

void BikeControlPanel::OnClose() {
    EnableWidgets(false);
    // Also cancels a show still pending, so the button can't appear after closing.
    HideGetOutButton(GetOutButton);
}

void BikeControlPanel::EnableWidgets(bool open) {
    for (const auto& stick : Joysticks) stick->SetEnabled(open);
    ButtonManager->SetEnabled(open);
}

}  // namespace Game::GlobalComponent
