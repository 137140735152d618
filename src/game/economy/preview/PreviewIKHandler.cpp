/*
 * Pulls the left hand and elbow towards two scene objects during the animator's IK pass, while
 * animation clips switch the pull on and off by named events.
 */
#include "game/economy/preview/PreviewIKHandler.h"

#include "engine/animation/Animator.h"

using namespace Engine;

void PreviewIKHandler::WhenStarted() {
    anim = GetComponent<Animator>();
}

void PreviewIKHandler::WhenClipEvent(const std::string& name, const std::string& /*argument*/) {
    // The name must match the clip's event exactly; other events are ignored.
    if (name == "TurnThisShitOn") TurnThisShitOn();
    if (name == "TurnThisShitOff") TurnThisShitOff();
}

void PreviewIKHandler::WhenIkPass(int /*layer*/) {
    if (!DoIKAnimation || !anim) return;
    // Held by reference, so the assignments below reach the animator's own goals.
    IkGoals& goals = anim->Ik();
    goals.LeftHandPositionWeight = ikWeightHand;
    goals.LeftHandPosition = leftIKHandTarget->Position();
    goals.LeftHandRotation = leftIKHandTarget->Rotation();
    goals.LeftElbowHintWeight = ikWeightElbow;
    goals.LeftElbowHint = leftIKHandHint->Position();
}
