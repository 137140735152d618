/*
 * Looks up the collider on its own object at start and, once disabled, reports it to the traffic
 * system if both exist.
 */
#include "game/city/traffic/TrafficObstacle.h"

#include "engine/physics/Collider.h"
#include "packages/traffic/TrafficSystem.h"

namespace Kr::Scripts {

using namespace Engine;

void TrafficObstacle::WhenStarted() {
    _collider = GetComponent<Collider>();
}

void TrafficObstacle::WhenDisabled() {
    const auto traffic = Waypoints::TrafficSystem::Instance();
    if (traffic && _collider) traffic->ColliderRemoved(_collider);
}

}  // namespace Kr::Scripts
