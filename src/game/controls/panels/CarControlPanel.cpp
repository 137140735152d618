/*
 * Turns the sticks and pads found among the panel's children on when it opens and off when it
 * closes.
 */
#include "game/controls/panels/CarControlPanel.h"

#include "game/controls/widgets/JoyPad.h"
#include "packages/input_map/Joystick.h"

namespace Game::GlobalComponent {

void CarControlPanel::OnOpen() {
    EnableWidgets(true);
}

void CarControlPanel::OnClose() {
    EnableWidgets(false);
}

void CarControlPanel::EnableWidgets(bool open) {
    // The search is repeated at each call, so widgets added since the last one are covered too.
    for (const auto& stick : GetComponentsInChildren<InputMap::Joystick>(Engine::Inactive::Include))
        stick->SetEnabled(open);
    for (const auto& pad : GetComponentsInChildren<JoyPad>(Engine::Inactive::Include)) pad->SetEnabled(open);
}

}  // namespace Game::GlobalComponent
