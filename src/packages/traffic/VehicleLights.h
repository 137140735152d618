#pragma once

#include "engine/core/Component.h"

namespace Waypoints {

/// Shows a traffic car's brake lights.
class VehicleLights : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> BrakeLights;  ///< Optional.

    void SetBraking(bool on) { braking = on; }
    /// Makes the lamps show what was last set.
    void UpdateLights();

private:
    bool braking = false;
};

}  // namespace Waypoints
