#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace Engine {

/// A call that a clip makes as it passes a moment; it reaches `Component::WhenClipEvent` on the animator's object
/// and on that object's parent, on disabled components too.
struct ClipEvent {
    float Time = 0;  ///< Seconds into the clip.
    std::string Method;
    std::string Text;  ///< The optional argument.
};

/// A move and a turn of a whole character, in the frame that it had before them.
struct RootMotion {
    Vec3 Move;
    float Yaw = 0;  ///< Degrees.

    /// This motion followed by `next`.
    RootMotion Then(const RootMotion& next) const { return {Move + Quat::FromYaw(Yaw) * next.Move, Yaw + next.Yaw}; }
    /// The same motion as seen from outside, for a character that faces `yaw`.
    RootMotion Facing(float yaw) const { return {Quat::FromYaw(yaw) * Move, Yaw}; }
    RootMotion operator*(float share) const { return {Move * share, Yaw * share}; }
    RootMotion operator+(const RootMotion& other) const { return {Move + other.Move, Yaw + other.Yaw}; }
};

/// The local poses of one object over a clip. Each list is empty (not animated), has one value (constant) or has
/// values spaced evenly from the clip's start to its end.
struct BoneTrack {
    std::string Name;  ///< A descendant of the animator's object; empty for that object itself.
    std::vector<Vec3> Positions;
    std::vector<Quat> Rotations;
    std::vector<Vec3> Scales;
};

/// Animates anything that is not a transform, such as a widget's opacity.
struct PropertyTrack {
    std::string Target;  ///< As `BoneTrack::Name`.
    Curve Values;        ///< Over seconds.
    std::function<void(SceneObject&, float)> Apply;
};

/// A stretch of animation for objects that are found by name. Make one with `ClipBuilder`.
class AnimationClip : public Asset {
public:
    float Length = 1;  ///< Seconds; above 0.
    bool Loops = false;
    std::vector<BoneTrack> Tracks;
    std::vector<PropertyTrack> Properties;
    std::vector<RootMotion> RootPath;  ///< From the start pose, spaced like a track; empty when played in place.
    std::vector<ClipEvent> Events;

    /// Poses `model`, which may be inactive, as at `seconds`. Root motion and events are left out.
    void Sample(Ref<SceneObject> model, float seconds) const;

    /// The place within the clip, 0 to 1, of a normalised time that counts whole passes.
    float PhaseOf(float normalizedTime) const;
    /// The root's motion between two normalised times, over any number of loops.
    RootMotion RootMotionBetween(float from, float to) const;
    /// The root's move over one pass.
    Vec3 Travel() const { return RootPath.empty() ? Vec3{} : RootPath.back().Move; }
};

}  // namespace Engine
