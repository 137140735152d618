/*
 * Adds a downward ray to the trigger-based water check: the base settles InWater first, then the
 * hits set the ground and water flags and heights.
 */
#include "game/player/sensors/SurfaceSensor.h"

#include "engine/physics/Physics.h"

namespace Game::Character {

using namespace Engine;

namespace {

constexpr std::size_t MaxHits = 10;

}  // namespace

void SurfaceSensor::CheckSurface() {
    WaterSensor::CheckSurface();

    std::array<RayHit, MaxHits> hits;
    const Ray down{Object().Position() + TransformPositionOffset, Vec3::Down};
    const int count = Physics::RaycastInto(hits, down, CheckingRayLenght, SurfaceLayerMask);

    // The hits come nearest first, so the first of each kind is the highest.
    SurfaceStatePack& state = currSurfaceStatePack;
    // The flags are cleared on each check, but the heights keep their last values when the ray
    // finds nothing.
    state.AboveGround = state.AboveWater = false;
    for (const RayHit& hit : std::span(hits).first(count)) {
        if (hit.Object->Layer() != WaterLayerNumber) {
            if (!std::exchange(state.AboveGround, true)) groundHeight = hit.Point.y;
        } else if (!state.InWater && !std::exchange(state.AboveWater, true)) {
            // Reached only out of the water; in it, the height taken from the trigger stands.
            waterHeight = hit.Point.y;
        }
    }
}

}  // namespace Game::Character
