#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Keeps a dangling body from outrunning, or drifting away from, what it hangs on.
class RigidBodySlowDown : public Engine::Component {
public:
    float MaxSpeed = 3.0f;  ///< Metres per second, relative to MainRigidbody.
    Engine::Ref<Engine::RigidBody> MainRigidbody;

    void WhenStarted() override;
    void EachFrame() override;

private:
    Engine::Ref<Engine::RigidBody> ownBody;
    Engine::Ref<Engine::SceneObject> parent;
    float StartDistanceToParant = 0.0f;
    float distanceToParrant = 0.0f;
};
