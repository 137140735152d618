// Blows with fists, feet and clubs, and being knocked about.

#include "content/people/clips/ClipShelf.h"

namespace Content::People {

using enum Side;

namespace {

/// The left foot forward and the fists up, with the trunk twisted to the right by `twist`.
Figure Boxing(float twist = 20, float lean = 8, float forward = 0) {
    // The twist is shared equally by hips and torso, 10 each for 20, while the head takes back
    // half the lean to keep looking ahead. The feet don't depend on the twist, so they stay
    // planted as blows turn the body.
    return Figure()
        .Hips({0, 0.91f, forward}, {0, twist * 0.5f, 0})
        .Torso({lean, twist * 0.5f, 0})
        .Head({-lean * 0.5f, 0, 0})
        .Arm(Left, 38, 108, -12)
        .Arm(Right, 22, 128, -12)
        .Step(Left, -0.15f, 0.22f, 10)
        .Step(Right, 0.17f, -0.2f, 30);
}

/// Following a blow through, with the back heel up.
Figure Lunging(float twist, float lean = 16) {
    // The foot set here replaces the right step of the stance; the hips move 0.12 forward over the
    // front leg.
    return Boxing(twist, lean, 0.12f).Foot(Right, {0.17f, 0.16f, -0.24f}, {35, 5, 0});
}

// Poses are written for the right side and mirrored for the left. The stance is mirrored with
// them, so the left-hand clip begins and ends with the right foot forward.
void AddPair(ClipShelf& shelf, const HumanClip& right, const char* leftName) {
    shelf.Add(right);
    shelf.Add(right.Mirrored(leftName));
}

HumanClip Kick(const char* name, float seconds, Vec3 ankle, float leanBack) {
    // A negative lean tips the body back, 0.6 of it in the hips and 0.4 in the torso. For -32 that
    // is -19.2 and -12.8. The hips given here replace those of the stance.
    const auto onOneLeg = [](float lean) {
        return Boxing(-25, lean * 0.4f).Hips({-0.05f, 0.93f, 0.12f}, {lean * 0.6f, -25, 0}).Arm(Right, -35, 40, 30);
    };
    // The knee is raised in proportion to the target: an ankle height of 1.15 folds the leg at
    // 0.64, one of 0.35 at 0.28.
    const Figure chambered = onOneLeg(-leanBack / 3).Foot(Right, {0.12f, 0.12f + ankle.y * 0.45f, 0.15f}, {35, 0, 0});
    const Figure extended = onOneLeg(-leanBack).Foot(Right, ankle, {-55 * ankle.y, 0, 0});
    return HumanClip(name, seconds)
        .Key(0, Boxing())
        .Key(seconds * 0.22f, chambered)
        .Key(seconds * 0.4f, extended)
        .Key(seconds * 0.55f, extended)
        .Key(seconds * 0.75f, chambered)
        .Key(seconds, Boxing());
}

/// Both hands on a shaft whose lower end is at `grip` and which is turned by `angles` from upright.
Figure Wielding(const Figure& body, Vec3 grip, Vec3 angles) {
    // The right hand takes the grip and the left sits 0.1 further down the shaft. Turning that
    // offset by the same angles keeps both hands on the shaft however it is tilted; unturned, the
    // left is straight below the right.
    const Vec3 handBelow = Engine::Quat::FromEuler(angles) * Vec3(0, -0.1f, 0);
    return body.Holding(Right, grip, angles, 0.7f).Holding(Left, grip + handBelow, angles, 0.7f);
}

void AddBareBlows(ClipShelf& shelf) {
    const Figure punch = Lunging(-48).Hand(Right, {0.02f, 1.36f, 0.84f}, 1);
    // The trunk winds up to 42 and drives through to -48, a turn of 90. The same pose at 0.2 and
    // 0.28 holds the arm out for a moment.
    AddPair(shelf,
            HumanClip("PunchRight", 0.46f)
                .Key(0, Boxing())
                .Key(0.09f, Boxing(42).Arm(Right, -15, 135, 15))
                .Key(0.2f, punch)
                .Key(0.28f, punch)
                .Key(0.46f, Boxing()),
            "PunchLeft");
    AddPair(shelf, Kick("KickRight", 0.62f, {0.02f, 1.15f, 0.96f}, 32), "KickLeft");
    AddPair(shelf, Kick("KickLowRight", 0.52f, {0.02f, 0.35f, 0.8f}, 14), "KickLowLeft");
    shelf.Add(Kick("SuperKick", 0.8f, {0, 1.05f, 1}, 48));

    const Figure reared = Figure().Torso({-18, 0, 0}).Arms(160, 45, -8).Feet({0.22f, Figure::AnkleHeight, 0});
    // Starts from the reared pose and replaces nearly all of it, so the hips drop to 0.52 and the
    // hands come down to 0.15 from the ground.
    const Figure pounded = reared.Hips({0, 0.52f, -0.15f}, {35, 0, 0})
                               .Torso({38, 0, 0})
                               .Head({-35, 0, 0})
                               .Hands({0.1f, 0.15f, 0.5f})
                               .Feet({0.22f, Figure::AnkleHeight, 0}, {0, 15, 0}, 0.5f);
    // The call at 0.62 coincides with the key where the hands reach the ground. Move both
    // together, or whatever answers the call will be out of step with the blow.
    shelf.Add(HumanClip("Smash", 1.3f)
                  .Key(0, Boxing())
                  .Key(0.42f, reared)
                  .Key(0.52f, reared.Torso({20, 0, 0}).Arms(115, 10, -8))
                  .Key(0.62f, pounded)
                  .Key(0.85f, pounded)
                  .Key(1.3f, Boxing())
                  .Call(0.62f, "Smash"));

    // The right hand goes from 0.45 behind the body to 0.72 in front between 0.35 and 0.5, while
    // the left arm swings the other way as a counterweight.
    shelf.Add(HumanClip("Throw", 1)
                  .Key(0, Boxing())
                  .Key(0.35f, Boxing(65, -10, -0.08f).Hand(Right, {0.3f, 1.62f, -0.45f}, 1.5f).Arm(Left, 80, 15, 30))
                  .Key(0.5f, Lunging(-35).Hand(Right, {0.15f, 1.55f, 0.72f}, 1).Arm(Left, -20, 80))
                  .Key(0.65f, Lunging(-50, 28).Hand(Right, {-0.12f, 0.95f, 0.6f}).Arm(Left, -30, 70))
                  .Key(1, Boxing()));
}

void AddArmedBlows(ClipShelf& shelf) {
    const Figure knifeReady = Boxing().Holding(Right, {0.27f, 1.12f, 0.22f}, {50, 0, 0});
    const Figure thrust = Lunging(-45).Holding(Right, {0.03f, 1.22f, 0.85f}, {72, 0, 0});
    // Begins and ends on the same pose, so stabs can follow one another without a jump. The thrust
    // is held from 0.24 to 0.33.
    shelf.Add(HumanClip("Stab", 0.55f)
                  .Key(0, knifeReady)
                  .Key(0.12f, Boxing(45).Holding(Right, {0.3f, 1.1f, -0.1f}, {60, 0, 0}))
                  .Key(0.24f, thrust)
                  .Key(0.33f, thrust)
                  .Key(0.55f, knifeReady));

    const Figure ready = Wielding(Boxing(), {0.14f, 1.18f, 0.3f}, {5, 0, -15});
    const Figure woundRight = Wielding(Boxing(65, 2), {0.33f, 1.38f, -0.03f}, {-10, 60, -55});
    const Figure woundLeft = Wielding(Lunging(-70, 10), {-0.36f, 1.28f, 0.22f}, {15, -95, -75});
    const Figure across = Wielding(Lunging(-10), {0.03f, 1.2f, 0.64f}, {45, -35, -85});
    // Both swings pass through the same middle pose and swap their ends, so the second winds up
    // where the first followed through. Changing a wound pose therefore alters the start of one
    // clip and the finish of the other.
    const auto swing = [&](const char* name, const Figure& from, const Figure& to) {
        return HumanClip(name, 0.7f).Key(0, ready).Key(0.17f, from).Key(0.3f, across).Key(0.43f, to).Key(0.7f, ready);
    };
    shelf.Add(swing("Swing", woundRight, woundLeft));
    shelf.Add(swing("SwingBack", woundLeft, woundRight));

    // The shaft tips from -75, behind the head, through 40 to 100, just past level, while the
    // hands fall from 1.85 to 0.82.
    shelf.Add(HumanClip("Chop", 0.85f)
                  .Key(0, ready)
                  .Key(0.25f, Wielding(Boxing(20, -14), {0.1f, 1.85f, 0.02f}, {-75, 0, 0}))
                  .Key(0.37f, Wielding(Lunging(0, 14), {0.03f, 1.45f, 0.62f}, {40, 0, 0}))
                  .Key(0.47f, Wielding(Lunging(-10, 40), {0, 0.82f, 0.6f}, {100, 0, 0}))
                  .Key(0.85f, ready));
}

// Hip height for lying on the back and on the chest, shared so that both rest at the same level.
constexpr float LyingHeight = 0.12f;

Figure OnTheBack() {
    return Figure().Hips({0, LyingHeight, 0}, {-90, 0, 0}).Arms(0, 15, 25).Feet({0.16f, 0.09f, 0.88f}, {-65, 15, 0});
}

/// Down on the heels, about to rise.
Figure Rising() {
    // Both ways of getting up pass through this pose at 0.92 and stand at 1.4, so they finish
    // alike.
    return Figure()
        .Hips({0, 0.5f, -0.1f}, {25, 0, 0})
        .Torso({30, 0, 0})
        .Head({-25, 0, 0})
        .Arms(35, 40, 20)
        .Feet({0.16f, Figure::AnkleHeight, 0.03f}, {0, 10, 0}, 0.35f);
}

void AddFalls(ClipShelf& shelf) {
    // Shared by Hit, which recovers from it, and Die, which falls on from it.
    const Figure struck = Figure().Hips({0, 0.94f, -0.07f}).Torso({-20, 14, 6}).Head({-22, 25, 0}).Arms(35, 70, 30);
    shelf.Add(HumanClip("Hit", 0.45f).Key(0, Figure()).Key(0.08f, struck).Key(0.45f, Figure()));

    const Figure sitting = Figure()
                               .Hips({0, 0.14f, -0.2f}, {-30, 0, 0})
                               .Torso({25, 0, 0})
                               .Hands({0.32f, 0.1f, -0.42f})
                               .Foot(Left, {-0.16f, Figure::AnkleHeight, 0.2f}, {}, 0.3f)
                               .Foot(Right, {0.16f, Figure::AnkleHeight, 0.38f}, {-15, 0, 0}, 0.3f);
    // Goes down by way of sitting and lies flat at 1.05, leaving the last 0.25 without a new pose.
    // The final pose matches the start of GetUpFromBack except for the head, turned by 35 here.
    shelf.Add(HumanClip("Die", 1.3f)
                  .Key(0, Figure())
                  .Key(0.15f, struck)
                  .Key(0.7f, sitting.Arms(40, 30, 40))
                  .Key(1.05f, OnTheBack().Head({0, 35, 0})));
    shelf.Add(HumanClip("GetUpFromBack", 1.4f)
                  .Key(0, OnTheBack())
                  .Key(0.45f, sitting)
                  .Key(0.92f, Rising())
                  .Key(1.4f, Figure()));

    // Hips pitched by 90 where lying on the back has -90, so the feet are at negative z, behind
    // the hips.
    const Figure onTheChest = Figure()
                                  .Hips({0, LyingHeight, 0}, {90, 0, 0})
                                  .Head({-25, 0, 0})
                                  .Hands({0.36f, 0.07f, 0.45f}, 1)
                                  .Feet({0.13f, 0.12f, -0.88f}, {140, 0, 0});
    const Figure onAllFours = Figure()
                                  .Hips({0, 0.5f, -0.14f}, {72, 0, 0})
                                  .Torso({10, 0, 0})
                                  .Head({-40, 0, 0})
                                  .Hands({0.27f, 0.1f, 0.42f})
                                  .Feet({0.13f, 0.16f, -0.6f}, {80, 0, 0});
    shelf.Add(HumanClip("GetUpFromChest", 1.4f)
                  .Key(0, onTheChest)
                  .Key(0.48f, onAllFours)
                  .Key(0.92f, Rising())
                  .Key(1.4f, Figure()));
}

}  // namespace

void AddFightClips(ClipShelf& shelf) {
    // There is no key at 0.8: the loop itself leads from 0.4 back to the first pose. Hips replaces
    // what the stance set, so its turn of 11, half of the twist of 22, has to be given again along
    // with the dip from 0.91 to 0.89.
    shelf.Add(
        HumanClip("Guard", 0.8f).Loop().Key(0, Boxing()).Key(0.4f, Boxing(22, 10).Hips({0, 0.89f, 0.01f}, {0, 11, 0})));
    AddBareBlows(shelf);
    AddArmedBlows(shelf);
    AddFalls(shelf);
}

}  // namespace Content::People
