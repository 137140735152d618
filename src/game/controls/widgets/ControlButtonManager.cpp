/*
 * Registers the virtual axis while the component is enabled and passes button values on to it.
 */
#include "game/controls/widgets/ControlButtonManager.h"

void ControlButtonManager::WhenEnabled() {
    VirtualAxis = InputMap::VirtualAxis::Register(AxisName);
}

void ControlButtonManager::WhenDisabled() {
    VirtualAxis.Remove();
}

void ControlButtonManager::SetAxis(float value) {
    VirtualAxis.Set(value);
}
