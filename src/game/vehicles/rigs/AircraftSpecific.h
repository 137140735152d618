#pragma once

#include "game/vehicles/rigs/VehicleSpecific.h"

namespace Game::Vehicle {

/// A plane's rig, with its door.
class AircraftSpecific : public VehicleSpecific {
public:
    Engine::Ref<Engine::Animator> CarAnimator;
    float GetOutAnimationTime = 3;  ///< Seconds.
};

}  // namespace Game::Vehicle
