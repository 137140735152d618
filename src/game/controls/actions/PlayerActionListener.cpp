/*
 * While enabled, listens to the input player's held-button event and raises its own when a pressed
 * action bears the chosen name.
 */
#include "game/controls/actions/PlayerActionListener.h"

#include "packages/input_map/Player.h"

namespace Kr::Scripts {

void PlayerActionListener::WhenEnabled() {
    InputMap::Player::Main().ButtonHeld.Add(this, [this](const InputMap::ActionEvent& action) {
        if (action.Pressed && action.Name == actionName) actionRaiseEvent.Raise();
    });
}

void PlayerActionListener::WhenDisabled() {
    if (!quitting) InputMap::Player::Main().ButtonHeld.RemoveAll(this);
}

}  // namespace Kr::Scripts
