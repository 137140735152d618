/*
 * Puts a clip on one layer of the character's MotionAnimator. Init must come first, since it finds
 * the animator and sees that the layer exists; Stop takes the layer's weight to zero.
 */
#include "game/player/animation/AnimationClipPlay.h"

#include "packages/motion/MotionAnimator.h"

namespace Kr::Scripts {

using namespace Engine;

void AnimationClipPlay::Init(Ref<SceneObject> character) {
    SetOwner(character);
    animator = character->GetComponentInChildren<Motion::MotionAnimator>(Inactive::Include);
    if (animator->HasLayer(layerID)) return;
    // Adds slots until the returned number reaches layerID: for a layerID of 2, a return of 1 goes
    // round again and a return of 2 ends the loop.
    while (animator->CreateLayerSlot() < layerID) {
    }
}

void AnimationClipPlay::Play() {
    animator->SetLayerClip(layerID, clip, mask);
    SetIsPlaying(true);
}

void AnimationClipPlay::Stop() {
    // A stop before Init, or without a running Play, leaves the layer's weight alone.
    if (!animator || !IsPlaying()) return;
    SetIsPlaying(false);
    animator->SetLayerWeight(layerID, 0.0f);
}

void AnimationClipPlay::CloneData(AnimationClipPlay& clone) const {
    clone.clip = clip;
    clone.layerID = layerID;
}

}  // namespace Kr::Scripts
