#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Velmo::Top::Global::Control {

/// Switches the ads on only where the device can bear them.
class DevicesRestrictor : public Engine::Component {
public:
    static constexpr int ProcessorsCountMinimum = 4;
    static constexpr int SystemMemorySizeMinimum = 2048;  ///< Megabytes.

    Engine::Ref<Engine::SceneObject> adsObject;

    void WhenStarted() override;
};

}  // namespace Velmo::Top::Global::Control
