#pragma once

#include <optional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "packages/traffic/TrafficAgent.h"

namespace Waypoints {

class RendererVisibility;
class TrafficSystem;
class VehicleLights;

/// Drives the rigid body on its object along the car waypoints, once the traffic system has taken it on, and waits
/// behind whatever is in its way. The body needs something to carry it, such as wheels. The component's own enabled
/// flag says whether the car is available to traffic at all.
class TrafficCar : public Engine::Component, public ITrafficAgent {
public:
    AgentKind Kind = AgentKind::Car;
    float CruiseSpeed = 40;  ///< Kilometres per hour.
    float Acceleration = 4;  ///< Metres per second squared.
    float Braking = 9;       ///< Metres per second squared.
    float Length = 4.4f;     ///< Metres.
    float Width = 1.8f;      ///< Metres.
    std::vector<Engine::Ref<Engine::Renderer>> Renderers;
    std::vector<Engine::Ref<Engine::SceneObject>> WheelGraphics;  ///< Spun about their x axes while driving.
    Engine::Ref<RendererVisibility> Visibility;                   ///< Optional; without it the car counts as unseen.
    Engine::Ref<VehicleLights> Lights;                            ///< Optional.

    /// The car's place in the traffic system's list, or -1 when the system does not know it.
    int ListIndex() const { return listIndex; }
    /// Whether the traffic system is driving the car right now.
    bool IsDriven() const { return driven && IsActiveAndEnabled(); }
    bool IsVisible() const;
    /// For whoever culls the car: from now on it counts as seen or unseen, whatever `Visibility` says.
    void MarkVisible(bool seen) { markedVisible = seen; }
    /// Forgets a collider that the car is waiting for.
    void ColliderRemoved(Engine::Ref<Engine::Collider> collider);

    bool CanBeRemoved() const override { return !IsVisible(); }
    Engine::Vec3 GetVelocity() const override;
    float GetCurrentSpeed() const override;
    DriveAction GetCurrentAction() const override { return action; }
    void SetCurrentAction(DriveAction newAction) override { action = newAction; }

    void WhenAwake() override;
    void EachStep() override;

private:
    friend class TrafficSystem;

    bool AdvanceTarget();
    void WatchRoad(float speed);
    void Steer(Engine::Vec3 target, float speed);
    void ChangeSpeed(float speed, float wanted);

    Engine::Ref<TrafficSystem> system;
    Engine::Ref<Engine::RigidBody> body;
    Engine::Ref<Engine::Collider> obstacle;
    DriveAction action = DriveAction::Forward;
    int listIndex = -1;
    bool driven = false;
    std::optional<bool> markedVisible;
};

}  // namespace Waypoints
