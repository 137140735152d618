/*
 * Blends the objects below a hand towards a second hierarchy, matched by name at each level.
 */
#include "packages/ik/HandPoser.h"

namespace Ik {

using namespace Engine;

namespace {

void CopyPoses(const SceneObject& hand, const SceneObject& pose, float weight) {
    for (int i = 0; i < hand.ChildCount(); ++i) {
        SceneObject& finger = *hand.Child(i);
        const Ref<SceneObject> namesake = pose.FindChild(finger.Name());
        // A child without a namesake keeps its rotation, and so does everything below it.
        if (!namesake) continue;
        finger.SetLocalRotation(Quat::Slerp(finger.LocalRotation(), namesake->LocalRotation(), weight));
        CopyPoses(finger, *namesake, weight);
    }
}

}  // namespace

void HandPoser::AfterFrame() {
    if (PoseRoot && Weight > 0) CopyPoses(Object(), *PoseRoot, Weight);
}

}  // namespace Ik
