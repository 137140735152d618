#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/controls/ControlsType.h"

namespace Game::Vehicle {
enum class VehicleType;
}

namespace Game::GlobalComponent {

/// Reads the named virtual axes and buttons, and switches the control set.
class Controls : public Engine::Component {
public:
    static float GetAxis(const std::string& axisName);
    static bool GetButton(const std::string& buttonName);
    static bool GetButtonDown(const std::string& buttonName);
    static bool GetButtonUp(const std::string& buttonName);

    static void SetControlsByType(ControlsType type);
    /// A kind of vehicle without controls of its own changes nothing.
    static void SetControlsByVehicle(Game::Vehicle::VehicleType type);
    static void SetControlsSubPanel(ControlsType type, int index);
};

}  // namespace Game::GlobalComponent
