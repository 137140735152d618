/*
 * Samples the hips from `poseClip` when the clamp starts, then holds them near that sample after
 * each update: position is eased back, rotation is cut off at once.
 */
#include "game/player/posing/PelvisClamp.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

constexpr float PullRate = 10.0f;  // Per second.

// Limits each axis by itself, so the bounds form a box, not a sphere.
Vec3 KeptNear(Vec3 value, Vec3 centre, float margin) {
    return Vec3::Min(Vec3::Max(value, centre - Vec3::One * margin), centre + Vec3::One * margin);
}

}  // namespace

void PelvisClamp::WhenStarted() {
    animator = GetComponent<Animator>();
}

void PelvisClamp::StartClamp() {
    isClamp = true;
    if (!animator) return;

    animator->UnscaledTime = false;
    for (const float moment : {0.0f, 1.0f}) {
        // The update of zero length applies the pose immediately; the hips read below come from
        // the last pass, at moment 1.
        animator->Play(poseClip->AssetName(), 0, moment);
        animator->Update(0.0f);
    }
    const auto hips = animator->Bone(HumanBone::Hips);
    posStartClamp = hips->LocalPosition();
    rotation = hips->LocalEuler();
}

void PelvisClamp::StopClamp() {
    isClamp = false;
}

void PelvisClamp::PostUpdate() {
    const auto hips = isClamp && animator ? animator->Bone(HumanBone::Hips) : nullptr;
    if (!hips) return;

    const Vec3 position = hips->LocalPosition();
    // A frame of 0.02 s covers a fifth of the way back to the box.
    hips->SetLocalPosition(
        Vec3::Slerp(position, KeptNear(position, posStartClamp, maxPelvisMotion), Time::Delta() * PullRate));
    hips->SetLocalEuler(KeptNear(hips->LocalEuler(), rotation, maxPelvisRotation));
}
