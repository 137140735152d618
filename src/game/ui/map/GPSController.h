#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/navigation/Navigation.h"
#include "game/foundation/singletons/Singleton.h"

namespace Kr::Scripts {

/// Plans the HUD map's route over the navigation mesh and keeps it fresh.
class GPSController : public OmbrixEngine::Core::Singleton<GPSController> {
public:
    Engine::Ref<Engine::NavSurface> navMeshSurface;

    /// A target far from every road is ignored: a running route goes on.
    void RequestGPSWorldTarget(const Engine::Vec3& target);
    void ClearGPS();
    /// Length of the route in metres; 0 when there is none.
    float GetDistance(const Engine::Vec3& fromPos, const Engine::Vec3& target);
    int GetNavMeshAgentID(const std::string& name) const;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void UseRoadsOnly();
    std::optional<Engine::Vec3> NearestRoad(Engine::Vec3 position) const;
    void RefreshRoute(Engine::Vec3 fallbackStart);
    Engine::Routine KeepRouteFresh();

    Engine::NavPath path;
    Engine::NavFilter navMeshQueryFilter;
    bool gpsOn = false;
    Engine::Vec3 cacheTarget;
};

}  // namespace Kr::Scripts
