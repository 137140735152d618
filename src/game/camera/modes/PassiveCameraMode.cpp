/*
 * Switches the view's Brain component on or off, and does nothing where the view has none.
 */
#include "game/camera/modes/PassiveCameraMode.h"

#include "packages/virtual_camera/Brain.h"

namespace Game::Character::Modes {

void PassiveCameraMode::EnableBrain(bool enabled) const {
    if (const auto brain = View().GetComponent<VirtualCameras::Brain>()) brain->SetEnabled(enabled);
}

}  // namespace Game::Character::Modes
