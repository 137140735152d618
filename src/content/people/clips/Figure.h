#pragma once

#include <array>

#include "content/people/Skeleton.h"

namespace Content::People {

/// A pose of the skeleton, described as one would direct an actor: where the hips, hands and feet are. Elbows and
/// knees follow. It starts standing at ease, and each call gives a changed copy:
///
///     const Figure bow = Figure().Hips({0, 0.95f, -0.05f}).Torso({40, 0, 0}).Arm(Side::Right, 30, 90);
///
/// Points are in the model's space. Angles are Euler degrees: x leans forward, y turns right, z leans left.
/// Hands travel with the chest, so set the hips and torso first; feet stay where they are put.
class Figure {
public:
    static constexpr float AnkleHeight = 0.08f;

    Figure();

    [[nodiscard]] Figure Hips(Vec3 position, Vec3 angles = {}) const;
    /// The bend of the back, from the hips.
    [[nodiscard]] Figure Torso(Vec3 angles) const { return With(TorsoAngles, angles); }
    /// From the chest, except for the yaw: the head keeps facing forward while the trunk twists.
    [[nodiscard]] Figure Head(Vec3 angles) const { return With(HeadAngles, angles); }
    /// Turns the finished pose about the hips, feet and all.
    [[nodiscard]] Figure Tumble(Vec3 angles) const { return With(TumbleAngles, angles); }

    /// Swung forward at the shoulder, bent at the elbow, and lifted away from the body.
    [[nodiscard]] Figure Arm(Side side, float swing, float bend, float lift = 10) const;
    [[nodiscard]] Figure Arms(float swing, float bend, float lift = 10) const;
    /// `flare` turns the elbow outwards: 0 keeps it in, 1 is halfway up.
    [[nodiscard]] Figure Hand(Side side, Vec3 wrist, float flare = 0.4f) const;
    /// The right hand there, and the left one opposite.
    [[nodiscard]] Figure Hands(Vec3 rightWrist, float flare = 0.4f) const;
    /// Places the hand so that what it holds is at `position` with `angles`.
    [[nodiscard]] Figure Holding(Side side, Vec3 position, Vec3 angles, float flare = 0.4f) const;

    /// `splay` turns the knee outwards as `flare` does an elbow.
    [[nodiscard]] Figure Foot(Side side, Vec3 ankle, Vec3 angles = {}, float splay = 0.1f) const;
    [[nodiscard]] Figure Feet(Vec3 rightAnkle, Vec3 angles = {}, float splay = 0.1f) const;
    /// A foot flat on the ground.
    [[nodiscard]] Figure Step(Side side, float x, float z, float yaw = 0) const;

    [[nodiscard]] Figure Mirrored() const;

    Vec3 HipsPosition() const { return Values[HipsPlace]; }
    /// The local rotation of every bone.
    std::array<Engine::Quat, Engine::HumanBoneCount> Solve() const;

    /// The numbers that make up a pose. Poses are blended number by number.
    enum Channel {
        HipsPlace,
        HipsAngles,
        TorsoAngles,
        HeadAngles,
        TumbleAngles,
        // For the left side, and then again for the right.
        HandOffset,  ///< From the shoulder, in the chest's frame.
        HeldAngles,
        FootPlace,
        FootAngles,
        LimbShape,  ///< x: the elbow's flare. y: how far `HeldAngles` turns the hand. z: the knee's splay.
        FirstOfRightSide,
        ChannelCount = 2 * FirstOfRightSide - HandOffset,
    };
    std::array<Vec3, ChannelCount> Values;

private:
    Figure With(Channel channel, Vec3 value) const;
    Vec3& Of(Side side, Channel channel);
    Vec3 Of(Side side, Channel channel) const;
    Engine::Quat HalfTorsoTurn() const;
    Engine::Pose Chest() const;
    Vec3 Shoulder(Side side) const;
};

/// The same point on the other side.
constexpr Vec3 Across(Vec3 point) {
    return {-point.x, point.y, point.z};
}

/// The same turn on the other side.
constexpr Vec3 AnglesAcross(Vec3 angles) {
    return {angles.x, -angles.y, -angles.z};
}

}  // namespace Content::People
