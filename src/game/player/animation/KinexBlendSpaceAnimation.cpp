/*
 * Shows a blend space on the character's BlendSpaceLayers, limited to the mask. Init finds the
 * layers and must precede Play; SetVector2 then moves the position in the blend space, and Stop
 * takes the layer's weight to zero.
 */
#include "game/player/animation/KinexBlendSpaceAnimation.h"

#include "engine/animation/BlendSpace.h"
#include "packages/motion/BlendSpaceLayers.h"

namespace Kr::Scripts {

using namespace Engine;

void KinexBlendSpaceAnimation::Init(Ref<SceneObject> character) {
    SetOwner(character);
    if (!layers) layers = character->GetComponentInChildren<Motion::BlendSpaceLayers>(Inactive::Include);
    layers->SetMask(mask);
    if (blendSpace) blendSpace->PlaybackSpeed = speed;
}

void KinexBlendSpaceAnimation::Play() {
    // The speed lives on the blend space, which clones share by reference, so it is written again
    // in case another user has changed it.
    if (blendSpace) blendSpace->PlaybackSpeed = speed;
    layers->SetMask(mask);
    layers->SetBlendSpace(blendSpace);
}

void KinexBlendSpaceAnimation::Stop() {
    // Does nothing before Init or while there is no layer to weigh down.
    if (layers && layers->HasLayer()) layers->SetLayerWeight(0.0f);
}

void KinexBlendSpaceAnimation::SetVector2(Vec2 value) {
    if (layers) layers->SetPosition(value);
}

void KinexBlendSpaceAnimation::CloneData(KinexBlendSpaceAnimation& clone) const {
    clone.blendSpace = blendSpace;
    clone.speed = speed;
}

}  // namespace Kr::Scripts
