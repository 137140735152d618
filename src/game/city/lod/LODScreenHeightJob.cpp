/*
 * Compares the angle spanned by the bounding radius with the field of view, inverted so that
 * larger objects get lower bands.
 */
#include "game/city/lod/LODScreenHeightJob.h"

#include <cmath>

#include "engine/math/Math.h"
#include "game/city/lod/LODBands.h"

namespace Culvane::LOD {

using namespace Engine;

void LODScreenHeightJob::Execute(SceneObject& /*object*/) {
    constexpr float Speck = 0.01f;  // Share of the field of view.
    const float angle =
        std::abs(std::atan2(bounds.Radius, Vec3::Distance(*cameraPosition, bounds.Center))) * Math::RadToDeg;
    // A radius of 1 at distance 1 spans 45 degrees, 0.75 of a 60 degree view, so the measure is
    // about 0.25.
    lodIndex = BandOf(1 - Math::InverseLerp(Speck, 1, angle / *fieldOfView), *lods);
}

}  // namespace Culvane::LOD
