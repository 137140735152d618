#pragma once

#include <vector>

#include "engine/animation/BlendSpace.h"
#include "engine/animation/Rig.h"

namespace Engine {

/// Plays one clip, or the clips of a blend space in step.
class Playhead {
public:
    void Play(Ref<AnimationClip> clip, float normalizedTime = 0);
    void Play(Ref<BlendSpace> space, Vec2 position, float normalizedTime = 0);
    void Stop();
    void SetPosition(Vec2 position);

    bool IsPlaying() const { return !shares.empty(); }
    /// Counts whole passes, also beyond the end of a clip that does not loop.
    float NormalizedTime() const { return time; }
    /// Seconds for one pass of the present mix.
    float Duration() const { return duration; }
    /// The speed over the ground at which the present mix keeps its feet planted.
    float GroundSpeed() const { return groundSpeed; }
    /// The clip with the largest share, or none.
    Ref<AnimationClip> Leader() const;

    /// Moves on and gives the root's motion. The leader's events that were passed are appended to `events`.
    RootMotion Advance(float seconds, std::vector<ClipEvent>& events);
    /// Lays the present moment over `pose`.
    void Mix(Rig& rig, RigPose& pose, float weight = 1, Ref<BoneMask> mask = {});

private:
    struct Share {
        Ref<AnimationClip> Clip;
        float Weight = 0;
    };

    void Weigh();
    void Measure();
    void MixFully(Rig& rig, RigPose& pose) const;

    Ref<BlendSpace> space;
    Vec2 position;
    std::vector<Share> shares;
    float time = 0;
    float duration = 1;
    float groundSpeed = 0;
    RigPose scratch;
};

/// Hides a change of animation by easing out of the pose that was last shown.
class PoseFade {
public:
    /// An empty `shown`, as before a first frame, makes no fade.
    void Begin(const RigPose& shown, float seconds);
    void Advance(float seconds) { remaining -= seconds; }
    void Cancel() { remaining = 0; }

    bool IsRunning() const { return remaining > 0; }
    /// How much of the old pose is still seen, from 1 to 0.
    float OldShare() const;
    void Mix(const Rig& rig, RigPose& pose, Ref<BoneMask> mask = {}) const;

private:
    RigPose from;
    float duration = 0;
    float remaining = 0;
};

}  // namespace Engine
