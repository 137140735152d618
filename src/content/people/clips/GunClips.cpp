// Carrying, aiming, firing and reloading. Only the upper body of these clips is meant to be shown.

#include "content/people/Clips.h"
#include "content/people/Skeleton.h"
#include "content/people/clips/ClipShelf.h"

namespace Content::People {

using namespace Engine;
using enum Side;

namespace {

struct HoldRow {
    const char* Name;
    Vec3 Aimed;    ///< Where the gun's grip is while it is aimed level.
    float Twist;   ///< Of the torso, which brings the left shoulder forward.
    Vec3 Support;  ///< Where the left hand holds on, from the grip.
    Vec3 Carried;
    Vec3 CarriedAngles;
    float Kick;  ///< Degrees that a shot lifts the muzzle.
};

// In the order of the values of `Hold`, which RowOf uses as an index. A row left out would still
// compile and have a null `Name`.
constexpr std::array<HoldRow, AllHolds.size()> Rows{{
    {"Pistol", {0.1f, 1.42f, 0.55f}, 5, {-0.04f, -0.025f, -0.005f}, {0.12f, 1.1f, 0.34f}, {42, -12, 0}, 12},
    {"Rifle", {0.15f, 1.36f, 0.27f}, 38, {-0.02f, 0, 0.26f}, {0.16f, 1.12f, 0.2f}, {18, -55, 0}, 3},
    {"Heavy", {0.25f, 1.04f, 0.08f}, 42, {-0.04f, 0.14f, 0.3f}, {0.24f, 1.0f, 0.12f}, {10, -35, 0}, 2},
    {"Launcher", {0.2f, 1.42f, 0.24f}, 32, {-0.02f, -0.01f, 0.2f}, {0.22f, 1.42f, 0.24f}, {-18, -8, 0}, 8},
}};

constexpr float SteepestAim = 60;
// At a pitch of 60 the torso bends by 36, and the head adds the other 24 to its usual 4.
constexpr float TorsoShareOfAim = 0.6f;
constexpr Vec3 AimPivot{0, 1.3f, 0};
constexpr Vec3 SupportAngles{0, 35, 0};  // The left hand comes in from the side.

const HoldRow& RowOf(Hold hold) {
    return Rows.at(static_cast<std::size_t>(hold));
}

// `body` needs its final hips and torso, since both hands are stored relative to the chest. The
// support point turns with the gun.
Figure WithGun(const Figure& body, const HoldRow& hold, Vec3 grip, Vec3 angles) {
    const Quat gun = Quat::FromEuler(angles);
    return body.Holding(Right, grip, angles, 0.6f).Holding(Left, grip + gun * hold.Support, angles + SupportAngles);
}

/// `pitch` is positive downwards.
Figure Aiming(const HoldRow& hold, float pitch, float recoil = 0) {
    const Quat tilt = Quat::FromEuler(pitch, 0, 0);
    // The twist comes first and the pitch second, so the body leans straight ahead and not towards
    // where the twisted chest points.
    const Quat torso = Quat::FromEuler(pitch * TorsoShareOfAim, 0, 0) * Quat::FromYaw(hold.Twist);
    const Vec3 turn = torso.Euler();
    // Figure halves these angles and clips blend them as plain numbers, so they have to lie around
    // 0: 324 would be halved to 162, but -36 to -18.
    const Vec3 torsoAngles{Math::DeltaAngle(0, turn.x), Math::DeltaAngle(0, turn.y), Math::DeltaAngle(0, turn.z)};
    // The shoulders move forward as the torso leans down, by about 0.08 at a pitch of 60, and back
    // as it leans up.
    const Vec3 shoulders = AimPivot + Vec3(0, 0, 0.14f * std::sin(pitch * TorsoShareOfAim * Math::DegToRad));

    const Figure body = Figure().Torso(torsoAngles).Head({4 + pitch * (1 - TorsoShareOfAim), 0, 0});
    // The recoil is taken off before the tilt, so the gun is pushed back along its own line at any
    // pitch.
    const Vec3 grip = shoulders + tilt * (hold.Aimed - AimPivot - Vec3(0, 0, 0.05f * recoil));
    return WithGun(body, hold, grip, {pitch - hold.Kick * recoil, 0, 0});
}

HumanClip Reload() {
    const Vec3 grip{0.12f, 1.22f, 0.3f};
    const Figure looking = Figure().Torso({6, 15, 0}).Head({22, 0, 0}).Holding(Right, grip, {-25, -25, -20}, 0.6f);
    // `Hand` leaves the left wrist free to follow its forearm, while the right hand keeps holding
    // the gun in every key.
    const Figure atTheGun = looking.Hand(Left, grip + Vec3(-0.11f, -0.04f, 0.02f));
    return HumanClip("Reload", 1.2f)
        .Key(0, atTheGun)
        .Key(0.15f, atTheGun)
        .Key(0.48f, looking.Hand(Left, {-0.22f, 0.98f, 0.08f}))
        .Key(0.8f, looking.Hand(Left, grip + Vec3(-0.1f, -0.15f, 0.02f)))
        .Key(0.92f, atTheGun)
        .Key(1.2f, atTheGun.Head({}))
        .Call(0.02f, "CallEvent", "StartReload")
        .Call(0.5f, "CallEvent", "ShowAmmo")
        .Call(0.92f, "CallEvent", "EndReload")
        .Call(1.05f, "CallEvent", "ReloadComplete");
}

}  // namespace

std::string HoldName(Hold hold) {
    return RowOf(hold).Name;
}

// Does the sum of `Figure::Holding` with the gun at the origin, which gives the left hand's pose
// in the gun's frame.
Pose LeftHandGrip(Hold hold) {
    const Pose held = HeldPose();
    const Quat hand = Quat::FromEuler(SupportAngles) * held.Rotation.Inverse();
    return {RowOf(hold).Support - hand * held.Position, hand};
}

// Poses a temporary skeleton and measures on it. The clip's name has to match the one that
// AddGunClips gives, and the elbow is read before the skeleton is destroyed.
Vec3 LeftElbowOn(Hold hold) {
    const Ref<SceneObject> figure = SceneObject::CreateTemplate("Carrying " + HoldName(hold));
    AddPosedSkeleton(figure, "Carry" + HoldName(hold));
    const Ref<SceneObject> gun = AddHolder(figure, Right, "Gun");
    const Vec3 elbow = gun->PointToLocal(FindBone(figure, HumanBone::LeftLowerArm)->Position());
    DestroyNow(figure);
    return elbow;
}

void AddGunClips(ClipShelf& shelf) {
    for (const HoldRow& hold : Rows) {
        const std::string name = hold.Name;
        const Figure atEase = Figure().Torso({4, hold.Twist * 0.4f, 0});
        shelf.Add(HumanClip::Still("Carry" + name, WithGun(atEase, hold, hold.Carried, hold.CarriedAngles)));
        // A single key makes Build take just one sample, so the aiming clips stand still.
        shelf.Add(HumanClip("Aim" + name, 1).Loop().Key(0, Aiming(hold, 0)));
        shelf.Add(HumanClip("AimUp" + name, 1).Loop().Key(0, Aiming(hold, -SteepestAim)));
        shelf.Add(HumanClip("AimDown" + name, 1).Loop().Key(0, Aiming(hold, SteepestAim)));
        // The kick peaks at 0.1 and is over at 0.6; the loop closes at 1 with the first key's
        // figure.
        shelf.Add(HumanClip("Shoot" + name, 1)
                      .Loop()
                      .Key(0, Aiming(hold, 0))
                      .Key(0.1f, Aiming(hold, 0, 1))
                      .Key(0.6f, Aiming(hold, 0)));
    }
    shelf.Add(Reload());
}

}  // namespace Content::People
