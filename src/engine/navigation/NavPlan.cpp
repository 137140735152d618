/*
 * Collects the floors and blockers from which a mesh is later built. Floors are checked as they
 * are added, and colliders are turned into upright boxes, the only blocker shape that the plan
 * knows.
 */
#include "engine/navigation/NavPlan.h"

#include <stdexcept>

#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {

NavPlan::Blocker NavPlan::Blocker::Around(const SceneObject& object, Vec3 centre, Vec3 size) {
    Blocker blocker{object.PointToWorld(centre), {}, object.Forward().Yaw()};
    // What remains of the rotation once the yaw is taken out, that is pitch and roll. Adding up
    // the absolute extents of the three tilted edges gives the upright box around it: 2 wide and 1
    // high, rolled by 90 degrees, becomes 1 wide and 2 high.
    const Quat tilt = Quat::FromYaw(-blocker.Yaw) * object.Rotation();
    for (const Vec3 axis : {Vec3::Right, Vec3::Up, Vec3::Forward}) {
        const Vec3 edge = tilt * Vec3::Scale(axis, Vec3::Scale(size, object.WorldScale()));
        blocker.Size += Vec3::Max(edge, -edge);
    }
    return blocker;
}

void NavPlan::AddFloor(std::vector<Vec3> corners, int area) {
    if (corners.size() < 3 || !std::ranges::all_of(corners, &Vec3::IsFinite)) {
        throw std::invalid_argument("A navigation floor needs at least three corners");
    }
    // Accepts -1, which is SurfaceArea, up to 15.
    if (area < SurfaceArea || area >= MaxNavAreas) throw std::out_of_range("There is no such navigation area");
    floors.push_back({std::move(corners), area});
}

void NavPlan::AddFloor(Vec3 centre, float width, float depth, int area) {
    const Vec3 right = Vec3::Right * (width / 2);
    const Vec3 ahead = Vec3::Forward * (depth / 2);
    AddFloor({centre - right - ahead, centre - right + ahead, centre + right + ahead, centre + right - ahead}, area);
}

void NavPlan::AddBlocker(Vec3 centre, Vec3 size, float yaw) {
    blockers.push_back({centre, size, yaw});
}

void NavPlan::AddBlockersUnder(const SceneObject& root, LayerMask layers) {
    for (const Ref<Collider>& collider : root.GetComponentsInChildren<Collider>(Inactive::Include)) {
        // Colliders on inactive objects count, but disabled ones do not.
        if (collider->IsTrigger() || !collider->IsEnabled() || !layers.Contains(collider->Object().Layer())) continue;
        if (const Ref<BoxCollider> box = collider.As<BoxCollider>()) {
            blockers.push_back(Blocker::Around(box->Object(), box->Center(), box->Size()));
        } else {
            // Other shapes block their whole world bounds, without yaw.
            const Bounds bounds = collider->WorldBounds();
            AddBlocker(bounds.Center, bounds.Size);
        }
    }
}

}  // namespace Engine
