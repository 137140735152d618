#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "packages/traffic/Waypoint.h"

namespace Waypoints {

/// What a driver is doing about the road ahead.
enum class DriveAction { Forward = 0, StopInDistance = 70, StopNow = 90 };

/// Chooses how to react to a collider in the way.
using Interaction = std::function<DriveAction(Engine::Ref<Engine::Collider>)>;

/// Anything that travels on the waypoints.
class ITrafficAgent {
public:
    virtual ~ITrafficAgent() = default;

    virtual bool CanBeRemoved() const = 0;
    virtual Engine::Vec3 GetVelocity() const = 0;
    /// Kilometres per hour.
    virtual float GetCurrentSpeed() const = 0;
    virtual DriveAction GetCurrentAction() const = 0;
    virtual void SetCurrentAction(DriveAction action) = 0;
};

/// A fixed stock of agents, addressed by list index.
class IAgentStore {
public:
    virtual ~IAgentStore() = default;

    virtual AgentKind GetVehicleType(int index) const = 0;
    virtual float GetHalfLength(int index) const = 0;
    virtual Engine::Vec3 GetForwardVector(int index) const = 0;
    virtual bool CanBeRemoved(int index) const = 0;
};

}  // namespace Waypoints
