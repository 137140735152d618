/*
 * Poses a model from a clip and works out how far the clip's root travels between two normalised
 * times.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Sampling.h"

namespace Engine {

void AnimationClip::Sample(Ref<SceneObject> model, float seconds) const {
    Rig rig(model);
    RigPose pose;
    // If Length is 0 the division gives infinity or NaN, which PhaseOf turns into 0.
    const float phase = PhaseOf(seconds / Length);
    rig.Mix(pose, this, phase, 1);
    rig.Write(pose);
    rig.ApplyProperties(this, phase);
}

float AnimationClip::PhaseOf(float normalizedTime) const {
    if (!std::isfinite(normalizedTime)) return 0;
    // In a looping clip 2.25 and -0.75 both become 0.25.
    return Loops ? normalizedTime - std::floor(normalizedTime) : Math::Clamp01(normalizedTime);
}

RootMotion AnimationClip::RootMotionBetween(float from, float to) const {
    if (RootPath.empty()) return {};

    const auto within = [this](float startPhase, float endPhase) {
        const RootMotion start = ValueAt(RootPath, startPhase);
        // Turned back by the starting yaw, so the motion is relative to where the root faced at
        // the start.
        return (ValueAt(RootPath, endPhase) + start * -1).Facing(-start.Yaw);
    };
    // From 0.75 to 2.25 there are 2 wraps: the motion runs 0.75 to 1, one full pass, then 0 to
    // 0.25.
    const int wraps = Loops ? Math::FloorToInt(to) - Math::FloorToInt(from) : 0;
    if (wraps == 0) return within(PhaseOf(from), PhaseOf(to));

    // Played backwards, the clip leaves at 0 and comes in again at 1.
    const float seam = wraps > 0 ? 1.0f : 0.0f;
    RootMotion motion = within(PhaseOf(from), seam);
    for (int pass = 1; pass < std::abs(wraps); ++pass) motion = motion.Then(within(1 - seam, seam));
    return motion.Then(within(1 - seam, PhaseOf(to)));
}

}  // namespace Engine
