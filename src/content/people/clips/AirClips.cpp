// Jumping, falling, landing and climbing.

#include "content/people/clips/ClipShelf.h"

namespace Content::People {

using enum Side;

namespace {

// Builds jumps, falls, landings and vaults by keying whole-body poses at set times and adding the
// clips to the shelf. Small functions return the poses and several clips share them, so changing
// one, such as this crouch, alters jumps, landings and vaults alike. Calls on a finished pose give
// a changed copy, which lets a clip vary a pose and still reuse it. Looping clips instead compute
// their pose from the phase of the cycle.
Figure Squat(float depth) {
    return Figure()
        .Hips({0, 0.97f - depth, -depth * 0.3f}, {depth * 40, 0, 0})
        .Torso({depth * 60, 0, 0})
        .Head({-depth * 70, 0, 0})
        .Arms(depth * 70, 45, 22)
        .Feet({0.16f, Figure::AnkleHeight, 0}, {0, 12, 0}, 0.3f);
}

/// One knee up, the arms out for balance.
Figure Leaping(float sway) {
    // Sway runs from -1 to 1 in the loops and is 0 at take-off. Arms and feet shift by small
    // amounts around the middle pose.
    return Figure()
        .Torso({8, 6, 0})
        .Arm(Right, 30 + 8 * sway, 70, 45)
        .Arm(Left, -35 - 8 * sway, 50, 45)
        .Foot(Left, {-0.11f, 0.48f + 0.04f * sway, 0.16f}, {25, 0, 0})
        .Foot(Right, {0.11f, 0.25f - 0.03f * sway, -0.32f}, {55, 0, 0});
}

/// A fist to the sky.
Figure Soaring(float sway) {
    // Replaces the torso, both arms and the right foot of the leap with fixed values, so just the
    // left foot still moves with sway.
    return Leaping(sway)
        .Torso({-6, -10, 5})
        .Head({-15, 0, 0})
        .Arm(Right, 158, 10, 6)
        .Arm(Left, -40, 70, 25)
        .Foot(Right, {0.09f, 0.11f, -0.18f}, {60, 0, 0});
}

// Built from sines and cosines of the phase alone, so the end of the cycle meets its start.
Figure Falling(float phase) {
    Figure figure = Figure().Torso({10, 0, 3 * Sine(phase)}).Head({10, 0, 0});
    for (const Side side : BothSides) {
        // Outward gives opposite signs for the two sides, which puts them half a cycle apart:
        // +0.25 against -0.25. The limbs therefore paddle in turn.
        const float beat = phase + 0.25f * Outward(side);
        figure = figure.Hand(side, {0.62f * Outward(side), 1.56f + 0.12f * Sine(beat), 0.08f + 0.14f * Cosine(beat)})
                     .Foot(side, {0.17f * Outward(side), 0.28f + 0.12f * Cosine(beat), -0.2f * Sine(beat)}, {35, 0, 0});
    }
    return figure;
}

void AddLandings(ClipShelf& shelf) {
    // Touches down already slightly bent, sinks until the hips are at 0.69 (0.97 - 0.28) after
    // 0.1, then straightens.
    shelf.Add(HumanClip("Land", 0.4f).Key(0, Squat(0.08f)).Key(0.1f, Squat(0.28f)).Key(0.4f, Figure()));

    // The gait runs on through the landing, from 0.88 over the wrap at 0 to 0.25, with the hips
    // pushed down to 0.76 at the wrap. A run that follows should pick up at a quarter of its
    // cycle.
    shelf.Add(HumanClip("LandRunning", 0.28f)
                  .Key(0, Running(0.88f))
                  .Key(0.09f, Running(0).Hips({0, 0.76f, 0}, {10, 0, 0}).Torso({20, 0, 0}))
                  .Key(0.28f, Running(0.25f))
                  .Travel({0, 0, 4.5f}));

    const Figure threePoint = Figure()
                                  .Hips({0, 0.42f, -0.12f}, {32, -10, 0})
                                  .Torso({30, -8, 0})
                                  .Head({-5, 0, 0})
                                  .Hand(Right, {0.18f, 0.13f, 0.36f})
                                  .Arm(Left, -60, 15, 45)
                                  .Foot(Left, {-0.26f, Figure::AnkleHeight, 0.18f}, {0, -15, 0}, 0.4f)
                                  .Foot(Right, {0.17f, 0.17f, -0.5f}, {65, 0, 0});
    // Between 0.09 and 0.5 the crouch is held and just the head lifts, from -5 to -42.
    shelf.Add(HumanClip("LandHeavy", 0.95f)
                  .Key(0, Squat(0.2f))
                  .Key(0.09f, threePoint)
                  .Key(0.5f, threePoint.Head({-42, 0, 0}))
                  .Key(0.95f, Figure()));

    const Figure ball = Figure()
                            .Hips({0, 0.55f, 0})
                            .Torso({65, 0, 0})
                            .Head({35, 0, 0})
                            .Arms(45, 80)
                            .Feet({0.12f, 0.27f, 0.2f}, {40, 0, 0}, 0.3f);
    // The tumble rises steadily through 50, 180, 335 and 360. Ending on 360 instead of 0 matters:
    // both are upright, but 0 would ask for a turn back from 335.
    shelf.Add(HumanClip("LandRoll", 0.66f)
                  .Key(0, Squat(0.2f))
                  .Key(0.12f, ball.Tumble({50, 0, 0}))
                  .Key(0.28f, ball.Tumble({180, 0, 0}))
                  .Key(0.46f, ball.Hips({0, 0.4f, 0}).Feet({0.12f, 0.08f, 0.25f}).Tumble({335, 0, 0}))
                  .Key(0.66f, Running(0).Tumble({360, 0, 0}))
                  .Travel({0, 0, 6}));
}

// In both vaults the origin reaches the ledge's edge and then steps on over the top.
void AddVaults(ClipShelf& shelf) {
    const Figure onTheEdge = Squat(0.45f).Arms(20, 30, 25);
    // The root climbs to 0.8 by 0.42 and then moves only forward, so the body is up before it
    // crosses. It leaves in a running pose, where the high vault ends standing.
    shelf.Add(HumanClip("VaultLow", 0.7f)
                  .Key(0, Squat(0.15f))
                  .Key(0.2f, Figure()
                                 .Hips({0, 0.75f, -0.1f}, {20, 0, 0})
                                 .Torso({35, 0, 0})
                                 .Head({-35, 0, 0})
                                 .Hands({0.26f, 0.5f, 0.36f})
                                 .Foot(Left, {-0.14f, 0.42f, 0.1f}, {20, 0, 0}, 0.4f)
                                 .Foot(Right, {0.12f, 0, -0.3f}, {55, 0, 0}))
                  .Key(0.42f, onTheEdge)
                  .Key(0.7f, Running(0.1f))
                  .Root(0.2f, {0, 0.45f, 0.15f})
                  .Root(0.42f, {0, 0.8f, 0.55f})
                  .Root(0.7f, {0, 0.8f, 1.15f}));

    const Figure hanging = Figure()
                               .Hips({0, 0.97f, 0.1f})
                               .Head({-25, 0, 0})
                               .Hands({0.26f, 1.72f, 0.45f})
                               .Foot(Left, {-0.12f, 0.45f, 0.28f})
                               .Foot(Right, {0.12f, 0.15f, 0.1f}, {40, 0, 0});
    // Poses are relative to the moving origin, so hands that should stay on the ledge must come
    // down as the root goes up. Hanging gives a height of 1.72 + 0.15 = 1.87 and pressing 0.56 +
    // 1.3 = 1.86. Change a root key and the matching hands together. The right foot may be below 0
    // here for the same reason.
    const Figure pressing = Figure()
                                .Hips({0, 0.6f, -0.05f}, {20, 0, 0})
                                .Torso({30, 0, 0})
                                .Head({-30, 0, 0})
                                .Hands({0.28f, 0.56f, 0.36f}, 0.8f)
                                .Foot(Left, {-0.2f, 0.25f, 0.08f}, {20, 0, 0}, 0.7f)
                                .Foot(Right, {0.12f, -0.2f, -0.05f}, {50, 0, 0});
    shelf.Add(HumanClip("VaultHigh", 1.1f)
                  .Key(0, Squat(0.15f))
                  .Key(0.2f, hanging)
                  .Key(0.5f, pressing)
                  .Key(0.77f, onTheEdge)
                  .Key(1.1f, Figure())
                  .Root(0.2f, {0, 0.15f, 0.03f})
                  .Root(0.5f, {0, 1.3f, 0.15f})
                  .Root(0.77f, {0, 1.8f, 0.55f})
                  .Root(1.1f, {0, 1.8f, 1.05f}));
}

}  // namespace

void AddAirClips(ClipShelf& shelf) {
    const Figure takeOff = Figure().Torso({4, 0, 0}).Arms(55, 60, 20).Feet({0.11f, 0.1f, -0.1f}, {50, 0, 0});
    // Ends on the pose that Airborne has at phase 0, as the sine is 0 there, so the loop can take
    // over without a jump in the pose. BigJump and Soar are matched in the same way.
    shelf.Add(HumanClip("Jump", 0.3f).Key(0, Squat(0.15f)).Key(0.1f, takeOff).Key(0.3f, Leaping(0)));
    shelf.Add(HumanClip("BigJump", 0.35f).Key(0, Squat(0.25f)).Key(0.12f, takeOff).Key(0.35f, Soaring(0)));
    shelf.Add(HumanClip::Cycle("Airborne", 1.2f, [](float phase) { return Leaping(Sine(phase)); }));
    shelf.Add(HumanClip::Cycle("Soar", 1.2f, [](float phase) { return Soaring(Sine(phase)); }));
    shelf.Add(HumanClip::Cycle("Fall", 0.9f, Falling));
    AddLandings(shelf);
    AddVaults(shelf);
}

}  // namespace Content::People
