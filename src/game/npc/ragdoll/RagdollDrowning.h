#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Enemy {

/// Floats a drowned ragdoll at the surface.
class RagdollDrowning : public Engine::Component {
public:
    static constexpr float FloatingForce = 1100.0f;
    static constexpr float ClampVelocity = 0.5f;  ///< Metres per second.

    void Init(Engine::Ref<Engine::SceneObject> hipsBone, float height);

    void EachStep() override;
    void WhenDisabled() override { isInit = false; }

private:
    float waterHight = 0.0f;
    Engine::Ref<Engine::RigidBody> hips;
    bool isInit = false;
};

}  // namespace Game::Enemy
