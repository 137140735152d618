#pragma once

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/math/Color.h"

namespace Markers {

/// How one kind of marker looks. Markers of a kind share the asset, and the game tells kinds apart by it.
class MarkerSettings : public Engine::Asset {
public:
    Engine::Ref<Engine::Sprite> Icon;
    Engine::Color Tint{1, 1, 1, 1};

    bool ShowOnMap = true;
    float MapIconSize = 36;      ///< Canvas units.
    bool StayOnMapEdge = false;  ///< A far marker is pinned to the map's edge, not hidden.

    bool ShowIndicator = false;  ///< An icon over the object in the 3D view.
    float IndicatorSize = 56;    ///< Canvas units.
    float IndicatorRange = 0;    ///< Metres beyond which it hides; 0 is no limit.
    bool ShowOffScreen = true;   ///< Out of view, it is pinned to the screen's edge.
    bool ShowDistance = true;
};

}  // namespace Markers
