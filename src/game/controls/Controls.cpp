/*
 * Passes axis and button queries by name to the virtual input layer, and sends each change of
 * control set to one value on the HUD manager. Nothing is stored here. A switch by vehicle or by
 * sub-panel therefore ends in the same write as a direct one.
 */
#include "game/controls/Controls.h"

#include "game/ui/hud/HUDManager.h"
#include "game/vehicles/VehicleType.h"
#include "packages/input_map/VirtualInput.h"

namespace Game::GlobalComponent {

using InputMap::VirtualInput;
using Vehicle::VehicleType;

float Controls::GetAxis(const std::string& axisName) {
    return VirtualInput::Axis(axisName);
}

bool Controls::GetButton(const std::string& buttonName) {
    return VirtualInput::Held(buttonName);
}

bool Controls::GetButtonDown(const std::string& buttonName) {
    return VirtualInput::Pressed(buttonName);
}

bool Controls::GetButtonUp(const std::string& buttonName) {
    return VirtualInput::Released(buttonName);
}

void Controls::SetControlsByType(ControlsType type) {
    Kr::Scripts::HUDManager::currentControlType.SetValue(type);
}

void Controls::SetControlsByVehicle(VehicleType type) {
    // The two enums are matched by hand because their names differ, as with Motorbike and Moto. A
    // vehicle kind added without a case here leaves the current set in place.
    switch (type) {
        case VehicleType::Car:
            return SetControlsByType(ControlsType::Car);
        case VehicleType::Motorbike:
            return SetControlsByType(ControlsType::Moto);
        case VehicleType::Bicycle:
            return SetControlsByType(ControlsType::Bike);
        case VehicleType::Tank:
            return SetControlsByType(ControlsType::Tank);
        case VehicleType::Copter:
            return SetControlsByType(ControlsType::Copter);
        case VehicleType::Aircraft:
            return SetControlsByType(ControlsType::Aircraft);
        case VehicleType::Mech:
            return SetControlsByType(ControlsType::Mech);
        default:
            return;
    }
}

// The index has no effect; only the control set is switched.
void Controls::SetControlsSubPanel(ControlsType type, int /*index*/) {
    SetControlsByType(type);
}

}  // namespace Game::GlobalComponent
