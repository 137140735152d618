/*
 * Reacts to a car being seen or lost through Visible and Invisible, and tells through CanDestroy
 * whether it has stayed unseen for long enough.
 */
#pragma once

#include "engine/core/Component.h"

namespace Culvane {
class Optimizer;
}  // namespace Culvane

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Waypoints {
class RendererVisibility;
class TrafficCar;
}  // namespace Waypoints

namespace Kr::Scripts {

/// Strips an unseen traffic car of what costs time.
class CarOptimize : public Engine::Component {
public:
    Engine::Ref<Waypoints::RendererVisibility> visibilityScript;

    bool CanDestroy();
    void Visible();
    void Invisible();

    void WhenAwake() override;
    void WhenStarted() override;

private:
    void FindParts();
    void SomethingChanged();
    void Show(bool shown);

    Engine::Ref<Waypoints::TrafficCar> vechicle;
    Engine::Ref<Game::Vehicle::DrivableVehicle> drivableVehicle;
    // Stays null if the vehicle has no SimpleModel or no LOD group beneath it.
    Engine::Ref<Engine::LodGroup> vechicleLOD;
    Engine::Ref<Culvane::Optimizer> _optimizer;
    // Engine time of the last call of Invisible, or 0 before the first.
    float lastTimeInvisible = 0;
};

}  // namespace Kr::Scripts
