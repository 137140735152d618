/*
 * Holds one waiting model at most and a list of the vehicle sources on the spot. SpawnNewVehicle
 * either spawns at once or leaves the model waiting, and a later request replaces the one that
 * waits.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::GlobalComponent {
class ControlableObjectRespawner;
}  // namespace Game::GlobalComponent

namespace Game::Vehicle {

class VehicleSource;

/// Watches the garage spot, so that a new vehicle never appears inside another.
class GarageSensor : public Engine::Component {
public:
    Engine::Ref<Game::GlobalComponent::ControlableObjectRespawner> GarageRespawner;

    static Engine::Ref<GarageSensor> Instance() { return instance; }
    void SpawnNewVehicle(Engine::Ref<Engine::SceneObject> newVehiclePrefab);
    // Not a plain query: it returns vehicles without the player to the pool, then tells whether
    // the spot is free.
    bool CheckSpawnAvaible();

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachStep() override;
    void WhenDisabled() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
    void WhenTriggerExits(Engine::Ref<Engine::Collider> other) override;

private:
    void SlowUpdate();
    bool IsOnSpot(Engine::Ref<VehicleSource> source) const;

    static inline Engine::Ref<GarageSensor> instance;

    std::vector<Engine::Ref<VehicleSource>> enteredVehicles;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    Engine::Ref<Engine::SceneObject> newVehicle;
    bool garageOccupied = false;
    // True while a blocked request awaits its retry; newVehicle can be set without it when the
    // sensor is disabled.
    bool spawnRequest = false;
};

}  // namespace Game::Vehicle
