/*
 * Gathers figures, root motion and events, and bakes them into an animation clip with one track
 * per bone. The figures come either from a function of the phase or from timed keys. SampleFigures
 * turns both into evenly spaced figures, which Build solves one by one. The chained setters change
 * the clip itself, while Mirrored and InPlace work on a copy.
 */
#include "content/people/clips/HumanClip.h"

#include "engine/animation/KeyCurve.h"

namespace Content::People {

using namespace Engine;

namespace {

constexpr float SamplesPerSecond = 30;
constexpr int FewestSamples = 41;  // A short clip is a fast one, such as a sprint, and needs them closer together.

constexpr float BreathSeconds = 3.2f;
constexpr float BreathAngle = 1.5f;

}  // namespace

// Phases 0 and 1 are both sampled, so `figureAt` has to give the same figure for them or the loop
// jumps.
HumanClip HumanClip::Cycle(std::string name, float seconds, std::function<Figure(float)> figureAt) {
    HumanClip clip(std::move(name), seconds);
    clip.cycle = std::move(figureAt);
    return clip.Loop();
}

// The chest leans back by as much as the head tips forward, so the face stays level. The loop
// closes the breath at 3.2 seconds.
HumanClip HumanClip::Still(std::string name, const Figure& figure) {
    Figure inhaled = figure;
    inhaled.Values[Figure::TorsoAngles].x -= BreathAngle;
    inhaled.Values[Figure::HeadAngles].x += BreathAngle;
    return HumanClip(std::move(name), BreathSeconds).Loop().Key(0, figure).Key(BreathSeconds / 2, inhaled);
}

HumanClip& HumanClip::Key(float time, const Figure& figure) {
    keys.push_back({time, figure});
    return *this;
}

HumanClip& HumanClip::Loop() {
    loops = true;
    return *this;
}

HumanClip& HumanClip::Root(float time, Vec3 position, float yaw) {
    rootKeys.push_back({time, position, yaw});
    return *this;
}

HumanClip& HumanClip::Travel(Vec3 velocity) {
    pace = velocity;
    return *this;
}

HumanClip& HumanClip::Call(float time, std::string method, std::string text) {
    events.push_back({time, std::move(method), std::move(text)});
    return *this;
}

HumanClip& HumanClip::ResetSkeletonRoot() {
    resetsSkeletonRoot = true;
    return *this;
}

HumanClip HumanClip::Mirrored(std::string otherName) const {
    HumanClip clip = *this;
    clip.name = std::move(otherName);
    // Without the check, a keyed clip would get a wrapper around an empty function, and
    // SampleFigures would call it instead of using the keys.
    if (cycle) clip.cycle = [original = cycle](float phase) { return original(phase).Mirrored(); };
    for (FigureKey& key : clip.keys) key.Pose = key.Pose.Mirrored();
    for (RootKey& key : clip.rootKeys) key = {key.Time, Across(key.Position), -key.Yaw};
    clip.pace = Across(pace);
    return clip;
}

// Events and the reset of the skeleton's root are kept.
HumanClip HumanClip::InPlace(std::string otherName) const {
    HumanClip clip = *this;
    clip.name = std::move(otherName);
    clip.rootKeys.clear();
    clip.pace = {};
    return clip;
}

Ref<AnimationClip> HumanClip::Build() const {
    ClipBuilder builder(name, length);
    if (loops) builder.Loop();
    builder.Travel(pace);
    for (const RootKey& key : rootKeys) builder.Root(key.Time, key.Position, key.Yaw);
    for (const ClipEvent& event : events) builder.Call(event.Time, event.Method, event.Text);
    if (resetsSkeletonRoot) builder.Place(0, SkeletonRootName, {});
    const Ref<AnimationClip> clip = builder.Build();

    std::array<BoneTrack, HumanBoneCount> tracks;
    for (const Figure& figure : SampleFigures()) {
        const std::array<Quat, HumanBoneCount> turns = figure.Solve();
        for (int bone = 0; bone < HumanBoneCount; ++bone) tracks[bone].Rotations.push_back(turns[bone]);
        // Of all the bones only the hips move from sample to sample; the others get a single
        // position below.
        tracks[static_cast<int>(HumanBone::Hips)].Positions.push_back(figure.HipsPosition());
    }
    for (int bone = 0; bone < HumanBoneCount; ++bone) {
        BoneTrack& track = tracks[bone];
        track.Name = BoneName(static_cast<HumanBone>(bone));
        // Physics shifts the bones of a ragdoll, and its pose is copied back to the living body: every clip mends that.
        if (track.Positions.empty()) track.Positions = {RestOffset(static_cast<HumanBone>(bone))};
        const Quat first = track.Rotations.front();
        // A bone that never turns needs only one rotation.
        if (std::ranges::all_of(track.Rotations, [&](Quat turn) { return turn == first; })) track.Rotations = {first};
        clip->Tracks.push_back(std::move(track));
    }
    return clip;
}

std::vector<Figure> HumanClip::SampleFigures() const {
    if (keys.size() == 1) return {keys.front().Pose};
    // A clip of 6 seconds gets 181 samples. One of 0.54 would get 18 and is raised to 41. The
    // extra one puts the last sample exactly at the end.
    const int count = std::max(Math::CeilToInt(length * SamplesPerSecond) + 1, FewestSamples);
    const auto phaseOf = [count](int sample) { return static_cast<float>(sample) / static_cast<float>(count - 1); };
    std::vector<Figure> figures(count, Figure());
    if (cycle) {
        for (int i = 0; i < count; ++i) figures[i] = cycle(phaseOf(i));
        return figures;
    }

    for (int channel = 0; channel < Figure::ChannelCount; ++channel) {
        for (int axis = 0; axis < 3; ++axis) {
            std::vector<Vec2> points;
            // Each number gets a curve of its own and angles are not wrapped: from 350 to 10 a
            // bone turns back through 180.
            for (const FigureKey& key : keys) points.push_back({key.Time, key.Pose.Values[channel][axis]});
            // Closes the loop with the first key's value at the clip's end, so a looping clip
            // without a cycle needs at least one key; `at` throws otherwise.
            if (loops) points.push_back({length, points.at(0).y});
            const Curve curve = CurveThrough(points, loops);
            for (int i = 0; i < count; ++i) figures[i].Values[channel][axis] = curve.Evaluate(phaseOf(i) * length);
        }
    }
    return figures;
}

}  // namespace Content::People
