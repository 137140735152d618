#pragma once

#include "engine/math/Vec3.h"
#include "game/camera/collision/ViewCollision.h"

namespace Game::Character::CollisionSystem {

/// Tests the view with a swept sphere.
class SphericalCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;

    float Process(Engine::Vec3 cameraTarget, Engine::Vec3 cameraDir, float distance) override;
};

}  // namespace Game::Character::CollisionSystem
