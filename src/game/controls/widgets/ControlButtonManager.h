/*
 * Ties an axis to the component's enabled time, so SetAxis belongs between WhenEnabled and
 * WhenDisabled.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "packages/input_map/VirtualInput.h"

/// Lets plain buttons drive a virtual axis.
class ControlButtonManager : public Engine::Component {
public:
    // Read on enabling; a later change waits for the next one.
    std::string AxisName = "Vertical";

    void SetAxis(float value);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    InputMap::VirtualAxis VirtualAxis;
};
