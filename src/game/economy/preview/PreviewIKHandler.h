#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

class SceneObject;

/// Keeps the dummy's left hand on the previewed weapon.
class PreviewIKHandler : public Engine::Component {
public:
    float ikWeightHand = 1.0f;
    float ikWeightElbow = 1.0f;
    bool DoIKAnimation = false;
    Engine::Ref<SceneObject> leftIKHandTarget;
    Engine::Ref<SceneObject> leftIKHandHint;

    void TurnThisShitOn() { DoIKAnimation = true; }
    void TurnThisShitOff() { DoIKAnimation = false; }

private:
    Engine::Ref<Engine::Animator> anim;
};
