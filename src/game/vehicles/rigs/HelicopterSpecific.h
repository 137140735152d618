#pragma once

#include "game/vehicles/rigs/VehicleSpecific.h"

namespace Game::Vehicle {

/// A helicopter's rig, with its cabin door.
class HelicopterSpecific : public VehicleSpecific {
public:
    static constexpr const char* OpenCabineTrigger = "Open";
    static constexpr const char* EnterAnimatorBool = "EnterIn";

    Engine::Ref<Engine::Animator> CabinAnimator;
    float GetOutAnimationTime = 0;  ///< Seconds.
};

}  // namespace Game::Vehicle
