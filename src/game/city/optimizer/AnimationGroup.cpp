/*
 * Registers this object's bones with the proxy of the same key and switches its own Animator off,
 * so that the proxy supplies the pose. If registration gives -1, the Animator is left alone and
 * later calls to the proxy are skipped.
 */
#include "game/city/optimizer/AnimationGroup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Containers.h"
#include "game/city/optimizer/AnimationGroupProxy.h"

namespace Culvane {

using namespace Engine;

void AnimationGroup::WhenStarted() {
    addedTransform = AnimationGroupProxy::BonesOf(*GetComponent<Animator>());
    indexStartBone = AnimationGroupProxy::AddTransforms(key.id, key.avatar, addedTransform);
    SetFps(targetFps);
    // An enabling before this point returned early for lack of an index, so it is repeated now.
    WhenEnabled();
}

void AnimationGroup::WhenEnabled() {
    if (indexStartBone < 0) return;
    GetComponent<Animator>()->SetEnabled(false);
    AnimationGroupProxy::EnableIndex(key.id, key.avatar, indexStartBone);
}

void AnimationGroup::WhenDisabled() {
    if (indexStartBone >= 0 && !quitting) AnimationGroupProxy::DisableIndex(key.id, key.avatar, indexStartBone);
}

void AnimationGroup::WhenDestroyed() {
    if (indexStartBone >= 0 && !quitting)
        AnimationGroupProxy::RemoveTransform(key.id, key.avatar, indexStartBone, SizeOf(addedTransform));
}

void AnimationGroup::WhenQuitting() {
    quitting = true;
}

void AnimationGroup::SetFps(float fps) {
    // Kept even before registration, because WhenStarted sends it on once there is an index.
    targetFps = fps;
    if (indexStartBone >= 0) AnimationGroupProxy::SetFPS(key.id, key.avatar, indexStartBone, fps);
}

}  // namespace Culvane
