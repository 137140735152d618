/*
 * Gathers keys, root motion, properties and events in whatever order they are given, and turns
 * them into a clip in Build. Bake sorts a channel's keys, runs a curve through each axis and
 * samples it at even spacing over the length. Loop and Linear are read during Build, so it does
 * not matter when they are called. Build leaves the builder unchanged, so more keys can be added
 * and another clip built.
 */
#include "engine/animation/ClipBuilder.h"

#include <algorithm>

#include "engine/animation/KeyCurve.h"

namespace Engine {
namespace {

// Zero and negative lengths are raised to this, because playback divides by the clip's length.
constexpr float ShortestClip = 0.001f;  // Seconds.

// Two keys at the same time get slope 0 instead of a division by zero.
void Straighten(Curve& curve) {
    for (std::size_t i = 1; i < curve.Keys.size(); ++i) {
        Curve::Key& from = curve.Keys[i - 1];
        Curve::Key& to = curve.Keys[i];
        from.SlopeOut = to.SlopeIn = to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
    }
}

}  // namespace

ClipBuilder::ClipBuilder(std::string clipName, float seconds)
    : name(std::move(clipName)), length(std::max(seconds, ShortestClip)) {}

ClipBuilder& ClipBuilder::Loop() {
    loops = true;
    return *this;
}

ClipBuilder& ClipBuilder::Linear() {
    linear = true;
    return *this;
}

ClipBuilder& ClipBuilder::Pose(float time, const std::vector<BoneAngles>& angles) {
    for (const BoneAngles& entry : angles) Rotate(time, entry.Bone, entry.Angles);
    return *this;
}

ClipBuilder& ClipBuilder::Rotate(float time, const std::string& bone, Vec3 angles) {
    KeysOf(bone).Angles.push_back({time, angles});
    return *this;
}

ClipBuilder& ClipBuilder::Place(float time, const std::string& bone, Vec3 localPosition) {
    KeysOf(bone).Positions.push_back({time, localPosition});
    return *this;
}

ClipBuilder& ClipBuilder::Scale(float time, const std::string& bone, Vec3 localScale) {
    KeysOf(bone).Scales.push_back({time, localScale});
    return *this;
}

ClipBuilder& ClipBuilder::Property(const std::string& target, Curve values,
                                   std::function<void(SceneObject&, float)> apply) {
    properties.push_back({target, std::move(values), std::move(apply)});
    return *this;
}

ClipBuilder& ClipBuilder::Root(float time, Vec3 position, float yaw) {
    // The path starts at the origin at time 0. Without this key a single Root at 1 s would bake to
    // one constant value instead of a movement towards it.
    if (rootPositions.empty()) {
        rootPositions.push_back({});
        rootYaws.push_back({});
    }
    rootPositions.push_back({time, position});
    rootYaws.push_back({time, {0, yaw, 0}});
    return *this;
}

ClipBuilder& ClipBuilder::Travel(Vec3 velocity, float yawRate) {
    pace = {velocity, yawRate};
    return *this;
}

ClipBuilder& ClipBuilder::Call(float time, std::string method, std::string text) {
    events.push_back({time, std::move(method), std::move(text)});
    return *this;
}

Ref<AnimationClip> ClipBuilder::Build() const {
    const Ref<AnimationClip> clip = MakeAsset<AnimationClip>(name);
    clip->Length = length;
    clip->Loops = loops;
    for (const BoneKeys& bone : bones) {
        BoneTrack track{bone.Name, Bake(bone.Positions, loops), {}, Bake(bone.Scales, loops)};
        // The angles are sampled before they become quaternions, so a turn from 0 to 720 degrees
        // keeps both revolutions.
        for (const Vec3 angles : Bake(bone.Angles, loops)) track.Rotations.push_back(Quat::FromEuler(angles));
        clip->Tracks.push_back(std::move(track));
    }
    clip->Properties = properties;
    clip->RootPath = BakeRootPath();
    clip->Events = events;
    // Stable, so events at the same time keep the order of their calls.
    std::ranges::stable_sort(clip->Events, {}, &ClipEvent::Time);
    return clip;
}

// The reference holds only until another bone is added.
ClipBuilder::BoneKeys& ClipBuilder::KeysOf(const std::string& bone) {
    const auto found = std::ranges::find(bones, bone, &BoneKeys::Name);
    return found != bones.end() ? *found : bones.emplace_back(BoneKeys{bone, {}, {}, {}});
}

// Both ends are sampled: 1.25 s gives 37.5, rounded up to 38 steps, and so 39 samples.
int ClipBuilder::SampleCount() const {
    return std::max(Math::CeilToInt(length * SamplesPerSecond), 1) + 1;
}

std::vector<Vec3> ClipBuilder::Bake(Keys keys, bool closesLoop) const {
    if (keys.empty()) return {};
    std::ranges::stable_sort(keys, {}, &Key::Time);
    const Vec3 first = keys.front().Value;
    // A channel that never changes is stored as one sample, so callers must not count on
    // SampleCount entries.
    if (std::ranges::all_of(keys, [&](const Key& key) { return key.Value == first; })) return {first};
    // A 2 s loop with keys at 0 and 1 s gets its first value again at 2 s. A last key at or beyond
    // the end stays the last.
    if (closesLoop && keys.back().Time < length) keys.push_back({length, first});

    std::vector<Vec3> samples(SampleCount());
    const float spacing = length / static_cast<float>(samples.size() - 1);
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Vec2> points;
        for (const Key& key : keys) points.push_back({key.Time, key.Value[axis]});
        Curve curve = CurveThrough(points, closesLoop);
        if (linear) Straighten(curve);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i][axis] = curve.Evaluate(static_cast<float>(i) * spacing);
        }
    }
    return samples;
}

std::vector<RootMotion> ClipBuilder::BakeRootPath() const {
    const bool travels = pace.Move != Vec3::Zero || pace.Yaw != 0;
    if (!travels && rootPositions.empty()) return {};

    std::vector<RootMotion> path(SampleCount());
    // Travel at 3 m/s for 1 s gives 31 entries, 0.1 m apart.
    const RootMotion step = pace * (length / static_cast<float>(path.size() - 1));
    for (std::size_t i = 1; i < path.size(); ++i) path[i] = path[i - 1].Then(step);

    if (!rootPositions.empty()) {
        // Not closed even when the clip loops, since returning to the first key would undo the
        // distance covered.
        const std::vector<Vec3> positions = Bake(rootPositions, false);
        const std::vector<Vec3> yaws = Bake(rootYaws, false);
        for (std::size_t i = 0; i < path.size(); ++i) {
            // A yaw left at 0 throughout bakes to a single sample, so the index is held to the
            // last one there is.
            path[i].Move += positions[std::min(i, positions.size() - 1)];
            path[i].Yaw += yaws[std::min(i, yaws.size() - 1)].y;
        }
    }
    return path;
}

}  // namespace Engine
