#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace Waypoints {
struct Waypoint;
}

namespace Kr::Scripts {

/// The route line on the HUD map, with a marker at each end.
class GPSLine : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Polyline> line;
    Engine::Ref<Engine::Gui::Polyline> stroke;
    Engine::Ref<Engine::SceneObject> startObject;
    Engine::Ref<Engine::SceneObject> endObject;

    static Engine::Ref<GPSLine> Instance() { return instance; }

    void SetPath(const std::vector<Engine::Vec3>& points);
    void SetPath(const std::vector<Waypoints::Waypoint>& points);
    /// From world space to map units.
    Engine::Vec2 ConvertPoint(const Engine::Vec3& pos) const;

    void WhenLoaded() override;
    void WhenAwake() override;

private:
    void Draw(const std::vector<Engine::Vec3>& positions);

    static inline Engine::Ref<GPSLine> instance;
};

}  // namespace Kr::Scripts
