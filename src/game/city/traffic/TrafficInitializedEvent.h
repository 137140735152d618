#pragma once

#include "engine/core/Ref.h"

namespace Waypoints {
class TrafficSystem;
}  // namespace Waypoints

namespace Kr::Scripts {

/// Bus message: the waypoint traffic is running.
struct TrafficInitializedEvent {
    Engine::Ref<Waypoints::TrafficSystem> Manager;
};

}  // namespace Kr::Scripts
