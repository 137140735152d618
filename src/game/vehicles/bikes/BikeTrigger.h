#pragma once

#include "engine/core/Component.h"

namespace Game::Vehicle {

class VehicleController;

/// Knocks the rider off when his body meets an obstacle.
class BikeTrigger : public Engine::Component {
public:
    void Init();

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

private:
    Engine::Ref<VehicleController> controller;
};

}  // namespace Game::Vehicle
