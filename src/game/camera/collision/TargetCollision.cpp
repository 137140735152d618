/*
 * Checks the way from the head to the look point and returns how much of it is usable. The first
 * solid hit in the buffer decides, less the configured radius.
 */
#include "game/camera/collision/TargetCollision.h"

#include <array>
#include <span>

#include "engine/physics/Physics.h"
#include "game/camera/collision/ViewCollision.h"
#include "game/camera/config/Config.h"

namespace Game::Character::CollisionSystem {

using namespace Engine;

namespace {

constexpr int MaxHits = 10;
constexpr float Reach = 1;  ///< Metres beyond the radius, however far away the look point is.

}  // namespace

float TargetCollision::CalculateTarget(Vec3 targetHead, Vec3 cameraTarget) {
    const float radius = config->GetFloat(Targetsphereradius);
    std::array<RayHit, MaxHits> currentHits;
    const int count = Physics::RaycastInto(currentHits, {targetHead, cameraTarget - targetHead}, radius + Reach);

    // Only the first count entries were filled by this cast.
    for (const RayHit& hit : std::span(currentHits).first(count)) {
        if (ViewCollision::Classify(hit.Collider, *config) != ViewCollision::CollisionClass::Collision) continue;
        // With radius 0.2, a hit at 0.7 and a look point 1 metre away, the share is 0.5. A hit
        // closer than the radius gives 0, the head itself.
        return Math::Clamp01((hit.Distance - radius) / Vec3::Distance(targetHead, cameraTarget));
    }
    return 1;
}

}  // namespace Game::Character::CollisionSystem
