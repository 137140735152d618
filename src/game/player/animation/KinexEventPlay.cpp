/*
 * Starts a motion event on the character's MotionAnimator, without a mask. Init must run before
 * Play, since it finds the animator.
 */
#include "game/player/animation/KinexEventPlay.h"

#include "packages/motion/MotionAnimator.h"

namespace Kr::Scripts {

using namespace Engine;

void KinexEventPlay::Init(Ref<SceneObject> character) {
    SetOwner(character);
    animator = character->GetComponentInChildren<Motion::MotionAnimator>(Inactive::Include);
}

void KinexEventPlay::Play() {
    animator->BeginEvent(attackEvent);
}

void KinexEventPlay::CloneData(KinexEventPlay& clone) const {
    // Clone has already copied the mask, so only the event is left.
    clone.attackEvent = attackEvent;
}

}  // namespace Kr::Scripts
