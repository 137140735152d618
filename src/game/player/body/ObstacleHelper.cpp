/*
 * Finds a climbable wall with one ray forward to its face and one down onto its top, then grades
 * the top by its height and headroom.
 */
#include "game/player/body/ObstacleHelper.h"

#include "engine/physics/Physics.h"

using namespace Engine;

namespace Game::Character::CharacterController {
namespace {

constexpr float ProbeHeight = 0.5f;     ///< Metres above the feet.
constexpr float LedgeDepth = 0.25f;     ///< Metres behind the face at which the top is sought.
constexpr float WallNormalRise = 0.2f;  ///< A surface whose normal points up more than this is a slope.

}  // namespace

Obstacle ObstacleHelper::FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layers) {
    const auto ahead = Physics::RaycastAll({pos + Vec3::Up * ProbeHeight, dir}, maxDistance, layers, Triggers::Ignore);
    const auto face = std::ranges::find_if(ahead, [](const RayHit& hit) { return hit.Normal.y < WallNormalRise; });
    if (face == ahead.end()) return {};

    // With a maxHeight of 3 and a level dir, the second ray starts 3.5 m above the feet, as the
    // face was hit at 0.5 m.
    const Vec3 above = face->Point + dir * LedgeDepth + Vec3::Up * maxHeight;
    const auto top = Physics::Raycast({above, Vec3::Down}, maxHeight, LayerMask::All(), Triggers::Ignore);
    if (!top) return {};
    return {GetType(pos, top->Point), top->Point, face->Normal, top->Distance, face->Distance};
}

ObstacleType ObstacleHelper::GetType(Vec3 ground, Vec3 wall) {
    const auto ceiling = Physics::Raycast({wall, Vec3::Up}, HeightCharacter);
    // A top with less than 2 m free above it leaves no room for the character.
    if (ceiling && ceiling->Distance < HeightCharacter) return ObstacleType::None;
    const float height = wall.y - ground.y;
    // A limit belongs to the class above it: 1.0 m is medium, and 3.0 m is already too high.
    if (height < HeightObstacleLow) return ObstacleType::ObstacleLow;
    if (height < HeightObstacleMid) return ObstacleType::ObstacleMedium;
    return height < HeightObstacleHigh ? ObstacleType::ObstacleHigh : ObstacleType::None;
}

}  // namespace Game::Character::CharacterController
