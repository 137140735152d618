#pragma once

#include "engine/core/Component.h"

namespace Game::Vehicle {
class DrivableMotorcycle;
}  // namespace Game::Vehicle

namespace Kr::Scripts {

/// Reports what a motorbike's wheel runs into.
class MotoWheel : public Engine::Component {
public:
    void WhenStarted() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

private:
    Engine::Ref<Game::Vehicle::DrivableMotorcycle> motorcycle;
};

}  // namespace Kr::Scripts
