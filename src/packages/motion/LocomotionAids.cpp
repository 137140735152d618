/*
 * Gives locomotion logic its gait tags, a remembered warp weight, tag queries and a mix of wanted
 * and clip motion. Each works through the motion animator except the warp weight, which is worked
 * out from the clock when asked for.
 */
#include "packages/motion/LocomotionAids.h"

#include "engine/animation/Sampling.h"
#include "engine/core/Time.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/motion/TrajectoryGenerator.h"

namespace Motion {

using namespace Engine;

namespace {

constexpr float SlowestRun = 2.5f;  // Metres per second.

}  // namespace

void SpeedTagController::StopSprint(bool canRun) {
    sprinting = false;
    mayRun = canRun;
}

void SpeedTagController::Update() {
    if (!animator || !generator) return;
    const float speed = sprinting ? 0 : generator->GoalVelocity().Length();
    // A goal of 3 metres per second sets "Run", or "Walk" if running is not allowed; 2 sets
    // "Walk".
    const bool runs = mayRun && speed >= SlowestRun;
    animator->FavourTags.Set("Run", runs);
    animator->FavourTags.Set("Walk", speed > 0 && !runs);
}

float StrideWarper::Weight() const {
    const float share = fadeTime > 0 ? (Time::Now() - switchTime) / fadeTime : 1;
    return Math::Lerp(weightAtSwitch, enabled ? 1 : 0, share);
}

void StrideWarper::Switch(bool on, float fadeSeconds) {
    // Read before the other fields change, so that a switch in mid-fade goes on from the weight
    // reached: a one-second fade out reversed after 0.25 seconds starts from 0.75.
    weightAtSwitch = Weight();
    enabled = on;
    switchTime = Time::Now();
    fadeTime = fadeSeconds;
}

bool UserTagReader::Has(UserTags tag) const {
    return animator && animator->HasUserTag(tag);
}

RootMotion AnimationDecoupler::BlendWithRootMotion(const RootMotion& wanted, bool hasMovementInput) const {
    const Ref<MotionAnimator> animator = GetComponentInChildren<MotionAnimator>();
    if (!animator) return wanted;
    return Between(wanted, animator->LastRootMotion(), hasMovementInput ? RootMotionShare : 1);
}

}  // namespace Motion
