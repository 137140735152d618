/*
 * Swaps the holding pose for a motion event: Play takes the blend space layer's weight to 0 and
 * begins the event, and the completion callback sets the weight back to 1. Init subscribes to that
 * callback and Stop unsubscribes.
 */
#include "game/player/animation/KinexEventAnimation.h"

#include "packages/motion/BlendSpaceLayers.h"
#include "packages/motion/EventLayers.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

Ref<Motion::EventLayers> EventLayersOf(Ref<SceneObject> character) {
    // The component may sit on an inactive child, so those are searched too.
    return character->GetComponentInChildren<Motion::EventLayers>(Inactive::Include);
}

}  // namespace

void KinexEventAnimation::Init(Ref<SceneObject> character) {
    SetOwner(character);
    EventLayersOf(character)->OnEventComplete.Add(this, &KinexEventAnimation::OnEventComplete);
}

void KinexEventAnimation::Play() {
    // The pose gives way first, so that it does not compete with the event for the masked bones.
    SetHoldingPoseWeight(0.0f);
    EventLayersOf(Owner())->BeginEvent(eventAnimation, mask);
}

void KinexEventAnimation::Stop() {
    // No owner means that Init has not subscribed, so there is nothing to remove.
    if (Owner()) EventLayersOf(Owner())->OnEventComplete.RemoveAll(this);
}

void KinexEventAnimation::OnEventComplete() {
    SetHoldingPoseWeight(1.0f);
}

void KinexEventAnimation::SetHoldingPoseWeight(float weight) const {
    // Needs an owner, and acts on the same kind of layers that KinexBlendSpaceAnimation shows its
    // pose on.
    Owner()->GetComponentInChildren<Motion::BlendSpaceLayers>(Inactive::Include)->SetLayerWeight(weight);
}

void KinexEventAnimation::CloneData(KinexEventAnimation& clone) const {
    clone.eventAnimation = eventAnimation;
}

}  // namespace Kr::Scripts
