/*
 * Judges a spot by the cameras first and by physics last, so a spot that a camera rules out costs
 * no traffic query. `IsValid` uses distance, cover and direction, while `IsOutOfView` asks each
 * camera whether it sees the box. Empty camera entries are skipped, and with no cameras only the
 * traffic check counts.
 */
#include "packages/traffic/SpawnValidator.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Waypoints {

using namespace Engine;

namespace {

// `Position` is at the foot of the box. Unrotated, with `HalfHeight` 1 and `FrontOffset` 2, the
// middle lies 1 above it and 2 behind.
Vec3 MiddleOf(const SpawnBox& box) {
    return box.Position + box.Rotation * Vec3(0, box.HalfHeight, -box.FrontOffset);
}

bool Overlaps(const SpawnBox& box, LayerMask layers) {
    const Vec3 half{box.HalfWidth, box.HalfHeight, box.HalfLength};
    // Without an occupant a yes or no is enough; with one, the colliders themselves are needed to
    // leave out his own.
    if (!box.Occupant) return Physics::AnyInBox(MiddleOf(box), half, box.Rotation, layers, Triggers::Ignore);
    return std::ranges::any_of(
        Physics::OverlapBox(MiddleOf(box), half, box.Rotation, layers, Triggers::Ignore),
        [&](const Ref<Collider>& collider) { return !collider->Object().IsUnder(box.Occupant); });
}

}  // namespace

void SpawnValidator::Initialize(Ref<SceneObject> camera, LayerMask trafficLayers, LayerMask playerLayers,
                                LayerMask buildingLayers, float minAddDistance) {
    Cameras = {std::move(camera)};
    TrafficLayers = trafficLayers;
    PlayerLayers = playerLayers;
    BuildingLayers = buildingLayers;
    MinAddDistance = minAddDistance;
}

bool SpawnValidator::IsValid(const SpawnBox& box, bool firstFill) const {
    for (const Ref<SceneObject>& camera : Cameras) {
        if (camera && !SuitsCamera(*camera, box, firstFill)) return false;
    }
    return !Overlaps(box, TrafficLayers);
}

bool SpawnValidator::IsOutOfView(const SpawnBox& box) const {
    // The bounds do not turn with the box, so its longer side serves for both x and z: half sizes
    // of 2.5 and 1 give a square of 5 by 5.
    const float reach = std::max(box.HalfLength, box.HalfWidth);
    const Bounds room{MiddleOf(box), Vec3(reach, box.HalfHeight, reach) * 2};
    for (const Ref<SceneObject>& object : Cameras) {
        const auto camera = object ? object->GetComponent<Camera>() : nullptr;
        if (camera && camera->Sees(room)) return false;
    }
    return !Overlaps(box, TrafficLayers);
}

// A near spot needs a building across the line from the eye to its middle, or on the first fill
// only room beside the player. A far spot is free on the first fill, and later must lie wholly
// behind the camera.
bool SpawnValidator::SuitsCamera(const SceneObject& camera, const SpawnBox& box, bool firstFill) const {
    const Vec3 eye = camera.Position();
    if (Vec3::Distance(eye, box.Position) < MinAddDistance) {
        if (firstFill) return !Overlaps(box, PlayerLayers);
        return Physics::Linecast(eye, MiddleOf(box), BuildingLayers, Triggers::Ignore).has_value();
    }
    if (firstFill) return true;

    const Vec3 half = box.Rotation * Vec3::Forward * box.HalfLength;
    // The flattened heading leaves height and pitch out. Both ends are tested because a box can
    // straddle the camera's plane: with its middle 3 behind and a half length of 4, one end is 1
    // ahead, and the spot is refused.
    const auto isAhead = [&](Vec3 end) { return Vec3::Dot(end - eye, camera.Forward().Flat()) > 0; };
    return !isAhead(MiddleOf(box) + half) && !isAhead(MiddleOf(box) - half);
}

}  // namespace Waypoints
