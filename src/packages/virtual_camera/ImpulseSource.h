#pragma once

#include "engine/core/Component.h"

namespace VirtualCameras {

/// Shakes the cameras that listen to impulses.
class ImpulseSource : public Engine::Component {
public:
    float Duration = 0.2f;  ///< Seconds of real time.
    float Swings = 1;       ///< How often the camera goes to and fro; 1 is a kick.

    /// The camera is first thrown against `velocity`, by up to about its length in metres.
    void Fire(Engine::Vec3 velocity) const;

    /// The sum of all running impulses.
    static Engine::Vec3 CurrentShake();
};

}  // namespace VirtualCameras
