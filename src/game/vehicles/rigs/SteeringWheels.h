#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Game::Vehicle {

/// Lists the wheels that turn with the steering.
class SteeringWheels : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Wheel>> Wheels;
};

}  // namespace Game::Vehicle
