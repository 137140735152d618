/*
 * Declares a component that is a quest location and a traffic agent at once, so callers of either
 * interface can hold it. It keeps a waypoint path, a destination and a driving flag, and offers an
 * event for others to subscribe to.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vec3.h"
#include "game/city/locations/IKr_Location.h"
#include "game/quests/scenery/IAgentTraffic.h"
#include "packages/traffic/Waypoint.h"

namespace Game::Vehicle {
// A forward declaration is enough here, because the class appears only as the argument of Ref.
class Autopilot;
}  // namespace Game::Vehicle

namespace Kr::Scripts {

class KrLocation;

/// Has its vehicle drive itself to a location.
class Kr_DriveCarPath : public Engine::Component, public IKr_Location, public IAgentTraffic {
public:
    Engine::Ref<KrLocation> locationDestiny;
    Engine::Event<> onReachTargetEvent;
    Engine::Ref<Game::Vehicle::Autopilot> pilot;

    void SetActive(bool value) override;
    void OnReachDestiny() override;
    void StartDrive();

    void EachFrame() override;
    void WhenDisabled() override;

private:
    void FollowPath(const std::vector<Waypoints::Waypoint>& path);
    Engine::Routine KeepRoadClear();

    std::vector<Waypoints::Waypoint> _path;
    Engine::Vec3 destiny;
    // Starts false, so a new component is idle.
    bool isDriving = false;
    Engine::Ref<Game::Vehicle::Autopilot> autopilot3;
};

}  // namespace Kr::Scripts
