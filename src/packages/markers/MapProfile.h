#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace Markers {

/// Ties the map's picture to the world: world x runs right and world z up.
struct MapProfile {
    Engine::Bounds WorldBounds{{}, {1000, 100, 1000}};
    Engine::Vec2 TextureSize{1024, 1024};  ///< Pixels, which are the map's units.

    /// Map units per metre.
    Engine::Vec2 UnitScale() const;
    /// A world position in map units from the map's centre.
    Engine::Vec2 ToMap(Engine::Vec3 position) const;
};

}  // namespace Markers
