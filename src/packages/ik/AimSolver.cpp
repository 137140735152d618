/*
 * Swings the spine part of the way towards the target, then lets the chest make up what is left.
 */
#include "packages/ik/AimSolver.h"

#include "engine/animation/BoneSolving.h"
#include "engine/core/Time.h"

namespace Ik {

using namespace Engine;

namespace {

constexpr float WeightRate = 5;  // Per second. The arms are still on their way up as aiming begins.
constexpr float SpineShare = 0.5f;

}  // namespace

void AimSolver::AfterFrame() {
    // Moved before the early return, so it also eases in frames without a pose. From 0 to 1 takes
    // 0.2 seconds.
    shownWeight = Math::MoveTowards(shownWeight, Weight, WeightRate * Time::Delta());
    const Ref<SceneObject> spine = PosedBone(HumanBone::Spine);
    const Ref<SceneObject> chest = PosedBone(HumanBone::Chest);
    if (!Target || !spine || !chest || shownWeight <= 0) return;

    const SceneObject& gun = AimTransform ? *AimTransform : *chest;
    // Taken before any bone moves, so `MaxAngle` is measured from the animated aim.
    const Vec3 posed = gun.Forward();
    const auto wanted = [&] {
        const Vec3 toTarget = (Target->Position() - gun.Position()).Normalized();
        return Vec3::Slerp(posed, Vec3::RotateTowards(posed, toTarget, MaxAngle * Math::DegToRad, 0), shownWeight);
    };
    SwingBone(*spine, gun.Forward(), wanted(), SpineShare);
    // `wanted` is worked out again because the spine's swing has moved the gun.
    SwingBone(*chest, gun.Forward(), wanted(), 1);
}

}  // namespace Ik
