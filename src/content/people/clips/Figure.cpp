/*
 * Describes a body pose as a few vectors and turns it into one local rotation per bone. The
 * setters return a changed copy, and elbows and knees are worked out only in Solve. Hand targets
 * are stored from the shoulder in the chest's frame, so Hand and Holding read the hips and torso
 * as they are at that moment. Foot targets stay in the model's space until Solve brings them into
 * the hips' frame. Chest and Solve have to build the trunk in the same way, or hands miss their
 * places.
 */
#include "content/people/clips/Figure.h"

#include "engine/animation/BoneSolving.h"

namespace Content::People {

using namespace Engine;

namespace {

constexpr float NeckShare = 0.4f;  // Of the head's turn.

Vec3 Offset(HumanBone from, HumanBone to) {
    return RestPosition(to) - RestPosition(from);
}

struct LimbTurns {
    Quat Upper;
    Quat Lower;
};

/// Solves a limb that hangs straight down at rest and hinges about x. `goal` is seen from its root, in the frame of
/// the bone that it hangs on. `bendsForward` is 1 for a knee and -1 for an elbow; `sideways` turns that joint along x.
LimbTurns SolveLimb(HumanBone end, Vec3 goal, float bendsForward, float sideways) {
    // Solve passes the right hand or foot for either side, so both sides share the right limb's
    // lengths.
    const HumanBone middle = ParentOf(end);
    const float upperLength = Offset(ParentOf(middle), middle).Length();
    const float lowerLength = Offset(middle, end).Length();
    // A goal out of reach is pulled in along its own direction: the limb ends up straight and the
    // hand or foot stops short.
    goal = Vec3::ClampLength(goal, upperLength + lowerLength);

    // The small forward part decides the matter for a limb that points straight out to the side.
    const Vec3 axis = goal.Normalized();
    // For a limb that hangs down, (0, -1, 0) crossed with right gives forward, so a knee is pushed
    // towards z = 1.15 and an elbow towards z = -1.15.
    const Vec3 bend = (Vec3::Cross(axis, Vec3::Right) + Vec3::Forward * 0.15f) * bendsForward + Vec3::Right * sideways;
    const Vec3 joint = MiddleJoint({}, goal, upperLength, lowerLength, bend);

    // The second factor cancels the sign inside `bend`, so a hanging arm and a hanging leg both
    // get +x as their hinge, as at rest.
    const Vec3 hinge = Vec3::Cross(-axis, bend * bendsForward).Normalized();
    // Lays a bone's downward axis along `direction` and its x axis on the hinge. Straight down
    // gives no turn at all, which is the rest pose.
    const auto pointing = [&](Vec3 direction) {
        return Quat::LookRotation(Vec3::Cross(hinge, -direction), -direction);
    };
    return {pointing(joint.Normalized()), pointing((goal - joint).Normalized())};
}

}  // namespace

Figure::Figure() {
    Values[HipsPlace] = {0, 0.972f, 0};
    *this = Arms(-4, 16).Feet({0.125f, AnkleHeight, 0}, {0, 8, 0});
}

Figure Figure::Hips(Vec3 position, Vec3 angles) const {
    return With(HipsPlace, position).With(HipsAngles, angles);
}

// Works out where the wrist would be from the two angles and stores only that. With swing 0 and
// bend 90 it lies an upper arm below the shoulder and a forearm in front of it.
Figure Figure::Arm(Side side, float swing, float bend, float lift) const {
    const auto hanging = [](float angle) { return Quat::FromEuler(-angle, 0, 0) * Vec3::Down; };
    const Vec3 reach = hanging(swing) * Offset(HumanBone::RightUpperArm, HumanBone::RightLowerArm).Length() +
                       hanging(swing + bend) * Offset(HumanBone::RightLowerArm, HumanBone::RightHand).Length();
    // The lift is away from the body's middle also for an arm that is raised.
    const float roll = lift * Outward(side) * (reach.y > 0 ? -1 : 1);

    Figure figure = *this;
    figure.Of(side, HandOffset) = Quat::FromEuler(0, 0, roll) * reach;
    // The zero releases a hand that was holding something, so it follows the forearm again. z
    // belongs to the knee and is kept.
    figure.Of(side, LimbShape) = {0.35f, 0, Of(side, LimbShape).z};
    return figure;
}

Figure Figure::Arms(float swing, float bend, float lift) const {
    return Arm(Side::Left, swing, bend, lift).Arm(Side::Right, swing, bend, lift);
}

// The wrist comes in the model's space. A later change of hips or torso carries the hand along,
// away from `wrist`.
Figure Figure::Hand(Side side, Vec3 wrist, float flare) const {
    Figure figure = *this;
    figure.Of(side, HandOffset) = Chest().Rotation.Inverse() * (wrist - Shoulder(side));
    figure.Of(side, LimbShape) = {flare, 0, Of(side, LimbShape).z};
    return figure;
}

Figure Figure::Hands(Vec3 rightWrist, float flare) const {
    return Hand(Side::Right, rightWrist, flare).Hand(Side::Left, Across(rightWrist), flare);
}

// Works back from the held thing to the wrist: the hand's pose combined with `HeldPose` has to
// give `position` and `angles`. The angles stay in the model's space, so a later bend of the torso
// moves the hand but does not tilt what it holds.
Figure Figure::Holding(Side side, Vec3 position, Vec3 angles, float flare) const {
    const Pose held = HeldPose();
    const Quat hand = Quat::FromEuler(angles) * held.Rotation.Inverse();
    Figure figure = Hand(side, position - hand * held.Position, flare);
    figure.Of(side, HeldAngles) = angles;
    // Has to follow the call of `Hand`, which sets this to 0.
    figure.Of(side, LimbShape).y = 1;
    return figure;
}

Figure Figure::Foot(Side side, Vec3 ankle, Vec3 angles, float splay) const {
    Figure figure = *this;
    figure.Of(side, FootPlace) = ankle;
    figure.Of(side, FootAngles) = angles;
    figure.Of(side, LimbShape).z = splay;
    return figure;
}

Figure Figure::Feet(Vec3 rightAnkle, Vec3 angles, float splay) const {
    return Foot(Side::Right, rightAnkle, angles, splay)
        .Foot(Side::Left, Across(rightAnkle), AnglesAcross(angles), splay);
}

Figure Figure::Step(Side side, float x, float z, float yaw) const {
    return Foot(side, {x, AnkleHeight, z}, {0, yaw, 0});
}

Figure Figure::Mirrored() const {
    Figure figure = *this;
    figure.Values[HipsPlace] = Across(Values[HipsPlace]);
    for (const Channel turn : {HipsAngles, TorsoAngles, HeadAngles, TumbleAngles}) {
        figure.Values[turn] = AnglesAcross(Values[turn]);
    }
    for (const Side side : BothSides) {
        const Side other = side == Side::Left ? Side::Right : Side::Left;
        for (const Channel place : {HandOffset, FootPlace}) figure.Of(side, place) = Across(Of(other, place));
        for (const Channel turn : {HeldAngles, FootAngles}) figure.Of(side, turn) = AnglesAcross(Of(other, turn));
        // Copied without a change of sign, because Solve multiplies flare and splay by `Outward`.
        figure.Of(side, LimbShape) = Of(other, LimbShape);
    }
    return figure;
}

std::array<Quat, HumanBoneCount> Figure::Solve() const {
    std::array<Quat, HumanBoneCount> turns;
    const auto turn = [&](HumanBone bone, Side side = Side::Right) -> Quat& {
        return turns[static_cast<std::size_t>(OnSide(bone, side))];
    };

    const Quat hips = Quat::FromEuler(Values[HipsAngles]);
    // Takes the trunk's yaw off again. With the hips at 10 and the torso at 30, a head at 0 gets
    // -40, of which the neck takes -16 and the head -24.
    const Vec3 head = Values[HeadAngles] - Vec3(0, Values[HipsAngles].y + Values[TorsoAngles].y, 0);
    // The tumble goes into this bone only. The limbs below are solved with the plain `hips`, so
    // feet and held things turn along with the body.
    turn(HumanBone::Hips) = Quat::FromEuler(Values[TumbleAngles]) * hips;
    turn(HumanBone::Spine) = turn(HumanBone::Chest) = HalfTorsoTurn();
    turn(HumanBone::Neck) = Quat::FromEuler(head * NeckShare);
    turn(HumanBone::Head) = Quat::FromEuler(head * (1 - NeckShare));

    for (const Side side : BothSides) {
        const Vec3 shape = Of(side, LimbShape);

        const LimbTurns arm = SolveLimb(HumanBone::RightHand, Of(side, HandOffset), -1, shape.x * Outward(side));
        const Quat holding = Quat::FromEuler(Of(side, HeldAngles)) * HeldPose().Rotation.Inverse();
        turn(HumanBone::RightUpperArm, side) = arm.Upper;
        turn(HumanBone::RightLowerArm, side) = arm.Upper.Inverse() * arm.Lower;
        // At 0 the hand continues the forearm, and at 1 it takes the held angles exactly. Blended
        // keys give values in between.
        turn(HumanBone::RightHand, side) = Quat::Slerp({}, (Chest().Rotation * arm.Lower).Inverse() * holding, shape.y);

        const Vec3 hipJoint = Offset(HumanBone::Hips, OnSide(HumanBone::RightUpperLeg, side));
        const Vec3 ankle = hips.Inverse() * (Of(side, FootPlace) - HipsPosition()) - hipJoint;
        const LimbTurns leg = SolveLimb(HumanBone::RightFoot, ankle, 1, shape.z * Outward(side));
        turn(HumanBone::RightUpperLeg, side) = leg.Upper;
        turn(HumanBone::RightLowerLeg, side) = leg.Upper.Inverse() * leg.Lower;
        // Undoes the turn of hips and shin, so that the foot's angles hold in the model's space
        // however the knee bends.
        turn(HumanBone::RightFoot, side) = (hips * leg.Lower).Inverse() * Quat::FromEuler(Of(side, FootAngles));
    }
    return turns;
}

Figure Figure::With(Channel channel, Vec3 value) const {
    Figure figure = *this;
    figure.Values[channel] = value;
    return figure;
}

// Only for channels from `HandOffset` on. The right side lies 5 places after the left, so its
// `FootPlace` is 7 + 5 = 12; `HipsAngles` would land on the left `HeldAngles`.
Vec3& Figure::Of(Side side, Channel channel) {
    return Values[side == Side::Left ? channel : channel + FirstOfRightSide - HandOffset];
}

Vec3 Figure::Of(Side side, Channel channel) const {
    return Values[side == Side::Left ? channel : channel + FirstOfRightSide - HandOffset];
}

Quat Figure::HalfTorsoTurn() const {
    return Quat::FromEuler(Values[TorsoAngles] / 2);
}

// Follows the hips, spine and chest as Solve turns them, but without the tumble.
Pose Figure::Chest() const {
    const Quat hips = Quat::FromEuler(Values[HipsAngles]);
    const Quat spine = hips * HalfTorsoTurn();
    return {HipsPosition() + hips * Offset(HumanBone::Hips, HumanBone::Spine) +
                spine * Offset(HumanBone::Spine, HumanBone::Chest),
            spine * HalfTorsoTurn()};
}

Vec3 Figure::Shoulder(Side side) const {
    const Pose chest = Chest();
    return chest.Position + chest.Rotation * Offset(HumanBone::Chest, OnSide(HumanBone::RightUpperArm, side));
}

}  // namespace Content::People
