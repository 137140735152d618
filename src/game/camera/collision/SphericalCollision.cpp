/*
 * Sweeps a sphere backwards from the look point, so that the camera keeps clear of edges a thin
 * ray would pass. The sphere starts one radius in front of the point, which makes the travelled
 * distance equal the depth of a flat wall facing it: with radius 0.2 and a wall 3 metres behind,
 * the centre travels 0.2 plus 2.8.
 */
#include "game/camera/collision/SphericalCollision.h"

#include "engine/physics/Physics.h"
#include "game/camera/config/Config.h"

namespace Game::Character::CollisionSystem {

using namespace Engine;

float SphericalCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    const float tolerance = config->GetFloat("SphereCastTolerance");
    const float radius = config->GetFloat("SphereCastRadius");
    Ray ray(cameraTarget + cameraDir * radius, -cameraDir);

    // A sphere does not see a wall that it starts in, so there a plain ray takes over.
    const auto touched = Physics::OverlapSphere(ray.Origin, radius);
    // Triggers, ignored and see-through colliders do not count as a blocked start.
    const auto blocks = [&](Ref<Collider> collider) {
        return Classify(collider, *config) == CollisionClass::Collision;
    };
    if (std::any_of(touched.begin(), touched.end(), blocks)) {
        ray.Origin += cameraDir * radius;
        return FreeDistance(Physics::RaycastAll(ray, tolerance + distance - radius), distance, tolerance);
    }
    return FreeDistance(Physics::SphereCastAll(ray, radius, radius + distance), distance, tolerance);
}

}  // namespace Game::Character::CollisionSystem
