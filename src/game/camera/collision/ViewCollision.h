#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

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

protected:
    static void UpdateTransparency(Engine::Ref<Engine::Collider> collider);

    Engine::Ref<Game::Character::Config::Config> config;
};

}  // namespace Game::Character::CollisionSystem
