#include "game/economy/preview/PrevewAnimationController.h"

#include "engine/animation/Animator.h"

using namespace Engine;

void PrevewAnimationController::WhenAwake() {
    animator = GetComponent<Animator>();
    currenAnimType = static_cast<PreviewAnimType>(animator->GetInteger(AnimationStateName));
}

void PrevewAnimationController::SetPreviewAnimation(int animaType) {
    // The animator is asked, as it forgets its parameters whenever the room is hidden.
    if (animator && animator->GetInteger(AnimationStateName) != animaType)
        animator->SetInteger(AnimationStateName, animaType);
    currenAnimType = static_cast<PreviewAnimType>(animaType);
}
