#pragma once

#include <string>

#include "engine/core/Component.h"
#include "packages/input_map/VirtualInput.h"

/// Lets plain buttons drive a virtual axis.
class ControlButtonManager : public Engine::Component {
public:
    std::string AxisName = "Vertical";

    void SetAxis(float value);

private:
    InputMap::VirtualAxis VirtualAxis;
};
