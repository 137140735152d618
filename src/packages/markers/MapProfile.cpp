/*
 * Turns world positions into picture units by the ratio of their sizes: at the defaults, 100
 * metres become 102.4 units.
 */
#include "packages/markers/MapProfile.h"

namespace Markers {

using namespace Engine;

Vec2 MapProfile::UnitScale() const {
    return {TextureSize.x / WorldBounds.Size.x, TextureSize.y / WorldBounds.Size.z};
}

Vec2 MapProfile::ToMap(Vec3 position) const {
    return Vec2::Scale((position - WorldBounds.Center).XZ(), UnitScale());
}

}  // namespace Markers
