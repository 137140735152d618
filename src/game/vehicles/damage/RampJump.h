#pragma once

#include "engine/core/Component.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

/// Gives a boost to vehicles that cross a ramp.
class RampJump : public Engine::Component {
public:
    float factor = 1;

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

private:
    // A vehicle's hull, its sensors and its driver all enter the trigger, and the vehicle is launched only once.
    static constexpr float OneCrossing = 1;  ///< Seconds.
    Engine::Ref<Game::Vehicle::DrivableVehicle> launched;
    float launchedAt = 0;
};
