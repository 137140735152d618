#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Game::Character::Config {
class Config;
}

namespace Game::Character::CollisionSystem {

/// Keeps the camera's look point out of walls beside the character's head.
class TargetCollision {
public:
    static constexpr const char* Ignorecollisiontag = "IgnoreCollisionTag";
    static constexpr const char* Transparentcollisiontag = "TransparentCollisionTag";
    static constexpr const char* Targetsphereradius = "TargetSphereRadius";

    explicit TargetCollision(Engine::Ref<Game::Character::Config::Config> parameters) : config(parameters) {}

    /// The free share of the way from the head to the look point.
    float CalculateTarget(Engine::Vec3 targetHead, Engine::Vec3 cameraTarget);

private:
    Engine::Ref<Game::Character::Config::Config> config;
};

}  // namespace Game::Character::CollisionSystem
