/*
 * Bends an arm of two bones so that `Hand` reaches for `Target`, then blends the result with the
 * animated pose by `Transition`. It runs after the frame's animation, with the root turned to a
 * set rotation while it solves. Bone lengths are measured once, at the start.
 */
#include "game/player/posing/RealFixedJoint.h"

#include "engine/core/SceneObject.h"

namespace Game::GlobalComponent {

using namespace Engine;

namespace {

constexpr float StraightArmMargin = 0.1f;  // Metres; keeps the elbow from locking.

}  // namespace

void RealFixedJoint::WhenStarted() {
    armIK = SceneObject::Create("JointStart");
    armRotation = armIK->AddChild("JointEnd");
    upperArmLength = Vec3::Distance(Object().Position(), Forearm->Position());
    forearmLength = Vec3::Distance(Forearm->Position(), Hand->Position());
    armLength = upperArmLength + forearmLength;
}

void RealFixedJoint::WhenDestroyed() {
    Destroy(armIK);
}

void RealFixedJoint::AfterFrame() {
    // Saved before the root turns, since that would carry along the bones beneath it.
    const Quat upperArmPose = Object().Rotation();
    const Quat forearmPose = Forearm->Rotation();
    const Quat rootPose = RooTransform->Rotation();
    RooTransform->SetEuler(OfsetRotation);
    Solve(upperArmPose, forearmPose);
    RooTransform->SetRotation(rootPose);
}

void RealFixedJoint::Solve(Quat upperArmPose, Quat forearmPose) {
    SceneObject& upperArm = Object();
    AimAtTarget(upperArm, Forearm->Position());

    const Vec3 toTarget = Target->Position() - upperArm.Position();
    // Law of cosines at the shoulder: with bones of 0.3 and 0.25 and a target 1 m off, reach is
    // 0.45, the cosine about 0.85 and the bend about 32 degrees.
    const float reach = std::min(toTarget.Length(), armLength - StraightArmMargin);
    const float cosine = (Math::Square(upperArmLength) - Math::Square(forearmLength) + Math::Square(reach)) /
                         (2 * reach) / upperArmLength;
    // No triangle closes when the target is nearer than the difference of the bone lengths.
    if (std::isnan(cosine) || std::abs(cosine) > 1.0f) return;

    upperArm.Rotate(upperArm.Forward(), -std::acos(cosine) * Math::RadToDeg, Space::World);
    AimAtTarget(*Forearm, Hand->Position());
    upperArm.Rotate(toTarget, elbowAngle, Space::World);

    Transition = Math::Clamp01(Transition);
    upperArm.SetRotation(Quat::Slerp(upperArmPose, upperArm.Rotation(), Transition));
    Forearm->SetRotation(Quat::Slerp(forearmPose, Forearm->Rotation(), Transition));
    Forearm->SetEuler(Forearm->Euler() + ForearmOfsetRotation);
    upperArm.SetEuler(upperArm.Euler() + HandOfsetRotation);
}

// The child copies the bone's rotation while the parent faces the tip, so turning the parent to
// the target carries it by the same swing, whichever way the bone's own axes point.
void RealFixedJoint::AimAtTarget(SceneObject& bone, Vec3 tip) {
    armIK->SetPosition(bone.Position());
    armIK->LookAt(tip);
    armRotation->SetPose(bone.Position(), bone.Rotation());
    armIK->LookAt(Target->Position());
    bone.SetRotation(armRotation->Rotation());
}

}  // namespace Game::GlobalComponent
