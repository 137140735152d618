/*
 * Bends two-bone limbs towards a goal by placing the middle joint with the law of cosines and then
 * swinging the bones onto it. ReachWithLimb fixes the target and the bend side, asks MiddleJoint
 * for the joint, and turns the upper bone before the lower.
 */
#include "engine/animation/BoneSolving.h"

#include "engine/core/SceneObject.h"

namespace Engine {
namespace {

constexpr float FullReach = 0.9995f;  // Share of a limb's length; a fully straight limb would lose its bend side.
constexpr float ShortestReach = 0.001f;

}  // namespace

Vec3 MiddleJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bendTowards) {
    const Vec3 axis = (goal - root).Normalized();
    // The lower bound also keeps the division below from meeting zero when both bones are equally
    // long.
    const float reach = Math::Clamp(Vec3::Distance(root, goal), std::abs(upperLength - lowerLength) + ShortestReach,
                                    (upperLength + lowerLength) * FullReach);
    // Lengths 3 and 4 with a reach of 5 put the joint 1.8 along the axis and 2.4 aside.
    const float along = (Math::Square(upperLength) - Math::Square(lowerLength) + Math::Square(reach)) / (2 * reach);
    const float aside = std::sqrt(std::max(Math::Square(upperLength) - Math::Square(along), 0.0f));

    Vec3 side = Vec3::ProjectOnPlane(bendTowards, axis).Normalized();
    if (side == Vec3::Zero) side = Vec3::Perpendicular(axis);
    return root + axis * along + side * aside;
}

void ReachWithLimb(SceneObject& end, Vec3 goal, float weight, Vec3 hint, float hintWeight) {
    SceneObject& lower = *end.Parent();
    SceneObject& upper = *lower.Parent();
    const Vec3 root = upper.Position();
    const Vec3 joint = lower.Position();
    const Vec3 tip = end.Position();
    const float upperLength = Vec3::Distance(root, joint);
    const float lowerLength = Vec3::Distance(joint, tip);
    const Vec3 target = Vec3::MoveTowards(root, Vec3::Lerp(tip, goal, weight), (upperLength + lowerLength) * FullReach);

    const Vec3 presentSide = Vec3::ProjectOnPlane(joint - root, tip - root).Normalized();
    // The present bend turns with the limb, so the elbow does not flip when the target moves.
    const Vec3 carriedSide = Quat::FromTo(tip - root, target - root) * presentSide;
    const Vec3 side = Vec3::Lerp(carriedSide, (hint - root).Normalized(), hintWeight);
    const Vec3 newJoint = MiddleJoint(root, target, upperLength, lowerLength, side);

    SwingBone(upper, joint - root, newJoint - root, 1);
    // The end's position is read again because the upper swing has moved it.
    SwingBone(lower, end.Position() - newJoint, target - newJoint, 1);
}

void SwingBone(SceneObject& bone, Vec3 from, Vec3 to, float share, float maxAngle) {
    if (from == Vec3::Zero || to == Vec3::Zero) return;
    // The limit comes before the share: a 120 degree turn limited to 90 at share 0.5 gives 45.
    const Quat turn = Quat::RotateTowards(Quat::Identity, Quat::FromTo(from, to), maxAngle);
    bone.SetRotation(Quat::Slerp(Quat::Identity, turn, share) * bone.Rotation());
}

}  // namespace Engine
