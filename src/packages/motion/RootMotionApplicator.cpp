/*
 * Hands a move and a turn to the controller wrapper while it is active and collides, and otherwise
 * sets the pose of the root itself.
 */
#include "packages/motion/RootMotionApplicator.h"

namespace Motion {

using namespace Engine;

Ref<ControllerWrapper> RootMotionApplicator::Controller() {
    // The search runs again on each call until it finds a wrapper. It takes inactive ones too, so
    // a disabled wrapper still decides which object is the root.
    if (!controller) {
        controller = GetComponentInParent<ControllerWrapper>(Inactive::Include);
    }
    return controller;
}

Ref<SceneObject> RootMotionApplicator::Root() {
    return Controller() ? controller->Object() : Object();
}

void RootMotionApplicator::Apply(Vec3 move, float yaw) {
    if (Controller() && controller->IsActiveAndEnabled() && controller->CollisionEnabled()) {
        controller->MoveAndRotate(move, Quat::FromYaw(yaw));
    } else {
        MoveDirectly(*Root(), move, yaw);
    }
}

void MoveDirectly(SceneObject& root, Vec3 move, float yaw) {
    if (move == Vec3::Zero && yaw == 0) return;
    root.SetPose(root.Position() + move, (Quat::FromYaw(yaw) * root.Rotation()).Normalized());
}

}  // namespace Motion
