/*
 * Keeps the player's choice of vehicle under one profile key, with a shared manager reached
 * through Instance. SetVehicle changes the choice, ResetVehicle spawns the saved one again, and
 * the two spot checks decide where it may stand.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::GlobalComponent {
class ControlableObjectRespawner;
}  // namespace Game::GlobalComponent

namespace Game::Items {
class GameItemVehicle;
}  // namespace Game::Items

namespace Game::Vehicle {
class GarageSensor;
}  // namespace Game::Vehicle

namespace Waypoints {
struct Waypoint;
}  // namespace Waypoints

/// Remembers the player's own vehicle and has it parked within reach.
class GarageManager : public Engine::Component {
public:
    static constexpr const char* VehicleKey = "MainVehicle";

    Engine::Ref<Game::GlobalComponent::ControlableObjectRespawner> MainRespawner;
    Engine::Ref<Game::Vehicle::GarageSensor> GarageSensor;

    static Engine::Ref<GarageManager> Instance();
    static void ClearGarageInfo();
    void SetVehicle(Engine::Ref<Game::Items::GameItemVehicle> vehicle);
    // With checkSpawnAvaible true, a spot that cannot be freed ends the call with nothing spawned.
    void ResetVehicle(bool checkSpawnAvaible = true);
    bool CheckSpawnCarValid(Engine::Vec3 pos) const;
    // Writes point even when it returns false, so read it as a parking spot only after true.
    bool IsValidPointGarage(const Waypoints::Waypoint& wayPoint, Engine::Vec3& point) const;

    void WhenAwake() override;
    void WhenStarted() override;

private:
    Engine::Routine RestoreSavedVehicle();
    void KeepWithinReach();

    static inline Engine::Ref<GarageManager> instance;
};
