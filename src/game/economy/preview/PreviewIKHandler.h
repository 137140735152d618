/*
 * Declares the switch, weights and targets of a left-hand grip that is applied in the IK pass.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Keeps the dummy's left hand on the previewed weapon.
class PreviewIKHandler : public Engine::Component {
public:
    float ikWeightHand = 1.0f;
    float ikWeightElbow = 1.0f;
    // Both targets below are read without a check once this is on, so they must be set first.
    bool DoIKAnimation = false;
    Engine::Ref<Engine::SceneObject> leftIKHandTarget;
    Engine::Ref<Engine::SceneObject> leftIKHandHint;

    void TurnThisShitOn() { DoIKAnimation = true; }
    void TurnThisShitOff() { DoIKAnimation = false; }

    void WhenStarted() override;
    void WhenIkPass(int layer) override;
    void WhenClipEvent(const std::string& name, const std::string& argument) override;

private:
    Engine::Ref<Engine::Animator> anim;
};
