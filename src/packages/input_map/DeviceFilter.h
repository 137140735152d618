#pragma once

#include "engine/core/Component.h"

namespace InputMap {

/// Shows the widgets below it only while the player uses one kind of device. Hidden, they go on running.
class DeviceFilter : public Engine::Component {
public:
    enum class Device { Touch, Keys };

    Device ShownFor = Device::Touch;

    void WhenEnabled() override { EachFrame(); }
    void EachFrame() override;
};

}  // namespace InputMap
