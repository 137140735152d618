#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// Makes a clip from key poses. Keys may come in any order and are joined by a curve that never overshoots them.
///
///     const auto open = ClipBuilder("OpenLeft", 1.2f)
///         .Pose(0.0f, {{"LeftDoor", {0, 0, 0}}})
///         .Pose(0.4f, {{"LeftDoor", {0, 65, 0}}})
///         .Pose(1.2f, {{"LeftDoor", {0, 0, 0}}})
///         .Call(1.1f, "Shut")
///         .Build();
class ClipBuilder {
public:
    /// A bone's local rotation as Euler angles in degrees. They may run beyond a full turn.
    struct BoneAngles {
        std::string Bone;
        Vec3 Angles;
    };

    static constexpr float SamplesPerSecond = 30;

    ClipBuilder(std::string name, float seconds);

    /// Makes the clip repeat. A track without a key at the end returns to its first key there.
    ClipBuilder& Loop();
    /// Joins the keys by straight lines, for things that spin or slide evenly.
    ClipBuilder& Linear();

    ClipBuilder& Pose(float time, const std::vector<BoneAngles>& bones);
    ClipBuilder& Rotate(float time, const std::string& bone, Vec3 angles);
    ClipBuilder& Place(float time, const std::string& bone, Vec3 localPosition);
    ClipBuilder& Scale(float time, const std::string& bone, Vec3 localScale);
    ClipBuilder& Property(const std::string& target, Curve values, std::function<void(SceneObject&, float)> apply);

    /// Root motion: where the character is at `time`, seen from where it started.
    ClipBuilder& Root(float time, Vec3 position, float yaw = 0);
    /// Root motion at an even pace, in metres and degrees per second.
    ClipBuilder& Travel(Vec3 velocity, float yawRate = 0);

    /// A clip event.
    ClipBuilder& Call(float time, std::string method, std::string text = {});

    Ref<AnimationClip> Build() const;

private:
    struct Key {
        float Time = 0;
        Vec3 Value;
    };
    using Keys = std::vector<Key>;
    struct BoneKeys {
        std::string Name;
        Keys Positions;
        Keys Angles;
        Keys Scales;
    };

    BoneKeys& KeysOf(const std::string& bone);
    std::vector<Vec3> Bake(Keys keys, bool closesLoop) const;
    std::vector<RootMotion> BakeRootPath() const;
    int SampleCount() const;

    std::string name;
    float length;
    bool loops = false;
    bool linear = false;
    std::vector<BoneKeys> bones;
    Keys rootPositions;
    Keys rootYaws;
    RootMotion pace;
    std::vector<PropertyTrack> properties;
    std::vector<ClipEvent> events;
};

}  // namespace Engine
