#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "packages/markers/MarkerSettings.h"

namespace Markers {

/// Shows its object on the map and on the screen while it is enabled and active. Its fields may change at any time.
class Marker : public Engine::Component {
public:
    Engine::Ref<MarkerSettings> Settings;  ///< Without settings nothing shows.
    Engine::Vec3 IndicatorOffset;          ///< Metres, in world axes.

    /// The enabled markers, oldest first.
    static const std::vector<Engine::Ref<Marker>>& All();

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Markers
