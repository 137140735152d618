#pragma once

#include "engine/core/Component.h"

/// Opens the door beside it when content asks. It is the left door when the parent's name contains "Left".
class OpenVehiclePoint : public Engine::Component {
public:
    void OpenVehicle();
};
