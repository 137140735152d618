/*
 * Shows and hides the plane's controls and gives access to the one panel that woke last.
 */
#include "game/vehicles/controllers/AircraftControlPanel.h"

#include <stdexcept>

#include "engine/ui/Slider.h"
#include "packages/input_map/Joystick.h"

namespace Game::Vehicle {

using namespace Engine;

Ref<AircraftControlPanel> AircraftControlPanel::Instance() {
    if (!instance) throw std::runtime_error("AircraftControlPanel is not initialized");
    return instance;
}

void AircraftControlPanel::WhenAwake() {
    instance = this;
    // Must be read on waking, because AircraftController sets the slider's maximum to 1 on each
    // flight.
    authoredMaxSpeed = AircraftSpeedSlider->Max();
}

void AircraftControlPanel::OnOpen() {
    // Hides the exit button first; the next line brings it back after the delay.
    SetComponentActiveStatus(true);
    DefferedGetOutButtonActivate(GetOutButton, GetInAnimationLength);
}

void AircraftControlPanel::OnClose() {
    SetComponentActiveStatus(false);
}

void AircraftControlPanel::SetComponentActiveStatus(bool status) {
    HideGetOutButton(GetOutButton);
    MoveJoystick->SetEnabled(status);
}

}  // namespace Game::Vehicle
