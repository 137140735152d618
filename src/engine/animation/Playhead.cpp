/*
 * Keeps one normalized time for a set of weighted clips, so that clips of different lengths stay
 * in step. Play and SetPosition choose the shares, and Measure derives from them the seconds one
 * pass takes, by which Advance divides. Mix then samples the shares at the present time. PoseFade
 * works apart from this, laying a stored pose over the result with a falling weight.
 */
#include "engine/animation/Playhead.h"

namespace Engine {
namespace {

constexpr float SmallestShare = 0.001f;
constexpr float SlowestTravel = 0.02f;  // Metres per second; below it a mix counts as standing.

// Times are in passes: going from 0.9 to 1.2 in a loop passes an event at a tenth of the clip, as
// pass 1 puts it at 1.1. The range includes `from` but not `to`, so two steps that meet at a
// moment do not both pass its event.
void CollectEvents(const AnimationClip& clip, float from, float to, std::vector<ClipEvent>& passed) {
    if (clip.Events.empty()) return;
    const int firstPass = clip.Loops ? Math::FloorToInt(from) : 0;
    const int lastPass = clip.Loops ? Math::FloorToInt(to) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : clip.Events) {
            const float moment = static_cast<float>(pass) + event.Time / clip.Length;
            if (moment >= from && moment < to) passed.push_back(event);
        }
    }
}

}  // namespace

void Playhead::Play(Ref<AnimationClip> clip, float normalizedTime) {
    Stop();
    time = normalizedTime;
    // Without a clip there are no shares, and Measure gives a duration of 1.
    if (clip) shares.push_back({clip, 1});
    Measure();
}

void Playhead::Play(Ref<BlendSpace> blend, Vec2 start, float normalizedTime) {
    space = blend;
    position = start;
    time = normalizedTime;
    Weigh();
}

void Playhead::Stop() {
    space = nullptr;
    shares.clear();
}

void Playhead::SetPosition(Vec2 value) {
    if (!space || value == position) return;
    position = value;
    Weigh();
}

Ref<AnimationClip> Playhead::Leader() const {
    return shares.empty() ? nullptr : std::ranges::max_element(shares, {}, &Share::Weight)->Clip;
}

RootMotion Playhead::Advance(float seconds, std::vector<ClipEvent>& events) {
    const float from = time;
    // Time moves on even without shares, so a state that has no clip can still reach an exit time.
    time += seconds * (space ? space->PlaybackSpeed : 1) / duration;
    if (shares.empty()) return {};

    // The clips run in step, so taking events from each would repeat those they have in common,
    // such as footsteps.
    CollectEvents(*Leader(), from, time, events);
    RootMotion motion;
    for (const Share& share : shares) motion = motion + share.Clip->RootMotionBetween(from, time) * share.Weight;
    return motion;
}

void Playhead::Mix(Rig& rig, RigPose& pose, float weight, Ref<BoneMask> mask) {
    if (shares.empty() || weight <= 0) return;
    if (weight >= 1 && !mask) {
        MixFully(rig, pose);
    } else {
        // Mixing a clip takes no mask, so the result is made whole on a copy and then laid over
        // the chosen bones.
        scratch = pose;
        MixFully(rig, scratch);
        rig.Mix(pose, scratch, weight, mask);
    }
    const Ref<AnimationClip> leader = Leader();
    rig.ApplyProperties(leader, leader->PhaseOf(time));
}

// Dividing by the running total gives each clip its due share. Weights 0.5, 0.3 and 0.2 are mixed
// at 1, 0.375 and 0.2, and the first ends at 0.625 * 0.8 = 0.5.
void Playhead::MixFully(Rig& rig, RigPose& pose) const {
    float total = 0;
    for (const Share& share : shares) {
        total += share.Weight;
        rig.Mix(pose, share.Clip, share.Clip->PhaseOf(time), share.Weight / total);
    }
}

void Playhead::Weigh() {
    shares.clear();
    if (space) {
        const BlendSpace::Weights weights = space->WeightsAt(position);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (weights[i] > SmallestShare) shares.push_back({space->Points[i].Clip, weights[i]});
        }
    }
    Measure();
}

// A moving mix takes as long as its mixed stride needs at its mixed speed. Averaging the lengths instead would let
// a long standing clip slow the steps of a walk.
void Playhead::Measure() {
    float meanLength = 0;
    Vec3 stride;
    Vec3 velocity;
    for (const Share& share : shares) {
        const AnimationClip& clip = *share.Clip;
        meanLength += clip.Length * share.Weight;
        stride += clip.Travel() * share.Weight;
        velocity += clip.Travel() * (share.Weight / clip.Length);
    }
    groundSpeed = velocity.Length();
    const bool travels = groundSpeed > SlowestTravel && stride.Length() > 0;
    // Half a 1 s walk of 1.5 m and half a 4 s idle give a stride of 0.75 m at 0.75 m/s, so 1 s;
    // the mean length would be 2.5 s.
    duration = travels ? stride.Length() / groundSpeed : shares.empty() ? 1 : meanLength;
}

void PoseFade::Begin(const RigPose& shown, float seconds) {
    from = shown;
    duration = remaining = shown.empty() ? 0 : seconds;
}

float PoseFade::OldShare() const {
    // The check also keeps a fade of zero length from dividing by zero.
    return IsRunning() ? Math::SmoothStep(0, 1, remaining / duration) : 0;
}

void PoseFade::Mix(const Rig& rig, RigPose& pose, Ref<BoneMask> mask) const {
    if (IsRunning()) rig.Mix(pose, from, OldShare(), mask);
}

}  // namespace Engine
