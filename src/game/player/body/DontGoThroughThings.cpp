#include "game/player/body/DontGoThroughThings.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using namespace Engine;

namespace {

/// The share of the body's thickness that is allowed to stay in the wall, so that contact is kept.
constexpr float Skin = 0.1f;
/// Metres. No fall or throw covers this much in a step, so it was a teleport.
constexpr float LongestStep = 3.0f;

}  // namespace

void DontGoThroughThings::WhenEnabled() {
    previousPosition = Object().Position();
}

void DontGoThroughThings::EachStep() {
    const Vec3 travel = Object().Position() - previousPosition;
    const float distance = travel.Length();
    const auto shape = GetComponent<Collider>();
    if (shape && shape->IsEnabled() && distance < LongestStep) {
        const Bounds bounds = shape->WorldBounds();
        const Vec3 extents = bounds.Extents();
        const float thickness = std::min({extents.x, extents.y, extents.z});
        const Ray path(bounds.Center - travel, travel);
        const auto wall =
            distance > thickness ? Physics::Raycast(path, distance, layerMask, Triggers::Ignore) : std::nullopt;
        if (wall && !wall->Object->IsUnder(Object())) {
            Object().SetPosition(previousPosition + path.Direction * (wall->Distance - thickness * (1 - Skin)));
        }
    }
    previousPosition = Object().Position();
}
