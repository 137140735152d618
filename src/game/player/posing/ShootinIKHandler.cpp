/*
 * On each IK pass, copies the hand target and elbow hint into the animator's left-arm goals while
 * the character aims; WhenStarted first finds the animator and the source of the aiming state.
 */
#include "game/player/posing/ShootinIKHandler.h"

#include "engine/animation/Animator.h"
#include "game/player/body/AnimationController.h"

using namespace Engine;

void ShootinIKHandler::WhenStarted() {
    anim = GetComponent<Animator>();
    animationController = GetComponentInParent<Game::Character::CharacterController::AnimationController>();
}

void ShootinIKHandler::WhenIkPass(int /*layer*/) {
    // Returning here leaves the goals untouched, so the target and hint are read only while
    // aiming.
    if (!DoIKAnimation || !animationController || !animationController->IsAming()) return;

    IkGoals& goals = anim->Ik();
    goals.LeftHandPosition = leftIKHandTarget->Position();
    goals.LeftHandPositionWeight = ikWeightHand;
    goals.LeftHandRotation = leftIKHandTarget->Rotation();
    goals.LeftElbowHint = leftIKHandHint->Position();
    goals.LeftElbowHintWeight = ikWeightElbow;
}
