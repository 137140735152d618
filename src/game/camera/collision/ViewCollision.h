#pragma once

#include <span>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/physics/RayHit.h"

namespace Game::Character::Config {
class Config;
}

namespace Game::Character::CollisionSystem {

/// A way of finding how far back from its look point the camera can go before something is in the way.
class ViewCollision {
public:
    enum class CollisionClass { Collision, Trigger, Ignore, IgnoreTransparent };

    explicit ViewCollision(Engine::Ref<Game::Character::Config::Config> parameters) : config(parameters) {}
    virtual ~ViewCollision() = default;

    /// Returns the free distance, at most `distance`.
    virtual float Process(Engine::Vec3 cameraTarget, Engine::Vec3 cameraDir, float distance) = 0;
    static CollisionClass GetCollisionClass(Engine::Ref<Engine::Collider> collider, const std::string& ignoreTag,
                                            const std::string& transparentTag);

    /// With the tags of the store's current set.
    static CollisionClass Classify(Engine::Ref<Engine::Collider> collider,
                                   const Game::Character::Config::Config& store);

protected:
    /// The distance that stays `margin` short of the nearest solid hit. Fades everything see-through among the hits.
    float FreeDistance(std::span<const Engine::RayHit> hits, float distance, float margin) const;
    static void UpdateTransparency(Engine::Ref<Engine::Collider> collider);

    Engine::Ref<Game::Character::Config::Config> config;
};

}  // namespace Game::Character::CollisionSystem
