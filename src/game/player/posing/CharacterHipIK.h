#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Pins a character's hips to a seat.
class CharacterHipIK : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> targetPoint;

    void ForceUpdate();

    void WhenEnabled() override;
    void AfterFrame() override;

private:
    Engine::Ref<Engine::SceneObject> hipTransform;
    Engine::Ref<Engine::Animator> _animator;
    float currentTime = 0.0f;
};

}  // namespace Kr::Scripts
