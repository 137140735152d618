/*
 * Casts one ray back from the look point, longer by the tolerance: at distance 4 and tolerance
 * 0.2, a wall at 4.1 still gives 3.9.
 */
#include "game/camera/collision/SimpleCollision.h"

#include "engine/physics/Physics.h"
#include "game/camera/config/Config.h"

namespace Game::Character::CollisionSystem {

using namespace Engine;

float SimpleCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    const float tolerance = config->GetFloat("RaycastTolerance");
    return FreeDistance(Physics::RaycastAll({cameraTarget, -cameraDir}, distance + tolerance), distance, tolerance);
}

}  // namespace Game::Character::CollisionSystem
