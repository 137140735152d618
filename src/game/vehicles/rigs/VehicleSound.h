#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Game::Vehicle {

/// Holds a vehicle's engine and gearbox clips.
class VehicleSound : public Engine::Component {
public:
    Engine::Ref<Engine::AudioClip> GearShiftSound;
    std::vector<Engine::Ref<Engine::AudioClip>> EngineSounds;
};

}  // namespace Game::Vehicle
