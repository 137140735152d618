#pragma once

#include "engine/core/Layers.h"
#include "engine/math/Vec3.h"

namespace Game::Character::CharacterController {

enum class ObstacleType { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

/// A wall that a body might climb.
struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    Engine::Vec3 WallPoint;  ///< On its top.
    Engine::Vec3 WallNormal;
    float Height = 0.0f;    ///< Metres from the top of the probe down to WallPoint.
    float Distance = 0.0f;  ///< Metres to its face.
};

/// Probes for a climbable wall ahead of a body.
class ObstacleHelper {
public:
    // Metres.
    static constexpr float HeightObstacleLow = 1.0f;
    static constexpr float HeightObstacleMid = 1.5f;
    static constexpr float HeightObstacleHigh = 3.0f;
    static constexpr float HeightCharacter = 2.0f;

    static Obstacle FindObstacle(Engine::Vec3 pos, Engine::Vec3 dir, float maxDistance, float maxHeight,
                                 Engine::LayerMask layers);
    static ObstacleType GetType(Engine::Vec3 ground, Engine::Vec3 wall);
};

}  // namespace Game::Character::CharacterController
