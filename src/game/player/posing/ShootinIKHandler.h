/*
 * Holds the targets and weights from which the IK pass places the left hand and elbow.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Character::CharacterController {
class AnimationController;
}

/// Keeps the hero's left hand on his gun while he aims.
class ShootinIKHandler : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> anim;
    float ikWeightHand = 1.0f;
    float ikWeightElbow = 1.0f;
    // Off by default, so nothing is posed until it is set.
    bool DoIKAnimation = false;
    Engine::Ref<Engine::SceneObject> leftIKHandTarget;
    Engine::Ref<Engine::SceneObject> leftIKHandHint;
    // Looked up among the parents in WhenStarted; while null, the IK pass does nothing.
    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;

    void WhenStarted() override;
    void WhenIkPass(int layer) override;
};
