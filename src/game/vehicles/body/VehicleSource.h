#pragma once

#include "engine/core/Component.h"

namespace Game::Vehicle {

class DrivableVehicle;

/// Marks the collider that stands for a whole vehicle.
class VehicleSource : public Engine::Component {
public:
    Engine::Ref<Engine::BoxCollider> sourceCollider;
    Engine::Ref<DrivableVehicle> owner;

    Engine::Ref<DrivableVehicle> RootVehicle();
    Engine::Ref<Engine::BoxCollider> SourceCollider();
};

}  // namespace Game::Vehicle
