#pragma once

#include "engine/math/Vec3.h"
#include "game/camera/collision/ViewCollision.h"

namespace Game::Character::CollisionSystem {

/// Tests the view with a cone of rays.
class VolumetricCollision : public ViewCollision {
public:
    static constexpr int maxRays = 10;
    static constexpr float offset = -0.5f;

    using ViewCollision::ViewCollision;

    float Process(Engine::Vec3 cameraTarget, Engine::Vec3 cameraDir, float distance) override;
};

}  // namespace Game::Character::CollisionSystem
