// What people do when they are neither going anywhere nor fighting.

#include "content/people/clips/ClipShelf.h"

namespace Content::People {

using enum Side;

namespace {

/// The arms and head of someone who is making a point.
Figure Gesturing(const Figure& body, float phase) {
    // Each wave runs at a whole multiple of the phase (1, 2 or 3), so the pose at the end of a
    // cycle meets the one at its start. A fractional multiple would make the loop jump.
    return body.Head({4 * Sine(3 * phase), 9 * Sine(phase), 3 * Cosine(2 * phase)})
        .Arm(Right, 12 + 10 * Sine(2 * phase), 82 + 20 * Sine(3 * phase), 18 + 12 * Cosine(2 * phase))
        .Arm(Left, 6, 55 + 28 * Sine(phase), 16);
}

Figure Dancing(float phase) {
    // One swing from -1 to 1 drives hips, torso and arms together. At 1 the right arm gets 155 and
    // 20 while the left gets 15 and 90, and at -1 they trade places. The torso rolls against the
    // hips, -12 to their 7.
    const float side = Sine(phase);
    return Figure()
        .Hips({0.1f * side, 0.9f + 0.035f * Cosine(4 * phase), 0}, {0, 14 * side, 7 * side})
        .Torso({4, -10 * side, -12 * side})
        .Head({8 * Cosine(4 * phase), 12 * side, 0})
        .Arm(Right, 85 + 70 * side, 55 - 35 * side, 22)
        .Arm(Left, 85 - 70 * side, 55 + 35 * side, 22)
        .Feet({0.22f, Figure::AnkleHeight, 0}, {0, 16, 0}, 0.3f);
}

Figure Grooving(float phase) {
    // The hips dip four times a cycle, between 0.85 and 0.93. They are lowest at phase 0, just
    // when the torso pitches furthest, 15 degrees.
    Figure figure = Figure()
                        .Hips({0.12f * Sine(phase), 0.89f - 0.04f * Cosine(4 * phase), 0}, {0, -22 * Sine(phase), 0})
                        .Torso({10 + 5 * Cosine(4 * phase), 30 * Sine(phase), 0})
                        .Head({-8 + 9 * Cosine(4 * phase), 0, 0});
    for (const Side side : BothSides) {
        // Clamping at zero keeps a foot down for half the cycle, and Outward gives the two feet
        // opposite halves. At a quarter of the cycle Sine is 1, so the side where Outward is -1
        // has a lift of 1: its foot is 0.08 higher and only 0.06 from the middle instead of 0.2.
        const float lift = std::max(-Sine(phase) * Outward(side), 0.0f);
        // Posing calls return a new figure, so the result has to be assigned back or this side's
        // limbs are lost.
        figure = figure.Arm(side, 22 + 28 * Sine(2 * phase) * Outward(side), 100, 14)
                     .Foot(side, {(0.2f - 0.14f * lift) * Outward(side), Figure::AnkleHeight + 0.08f * lift, 0},
                           {30 * lift, 0, 0});
    }
    return figure;
}

/// Circles a pole that stands on the origin, holding it with the right hand.
Figure AroundThePole(float phase) {
    constexpr float Radius = 0.42f;
    // The spot under the hips, which goes once round the pole in a cycle. The limbs below are
    // offsets from it, written for a body that has not turned, and Tumble then gets the same yaw.
    // Change one yaw and the other must follow. At phase 0 the spot is at x -0.42 and the right
    // hand at -0.05, beside the pole.
    const Vec3 below = Engine::Quat::FromYaw(360 * phase) * Vec3(-Radius, 0, 0);
    return Figure()
        .Hips(below.WithY(0.9f + 0.06f * Cosine(2 * phase)), {0, 0, 10})
        .Torso({-8, 0, 4})
        .Head({-10, -20, 0})
        .Hand(Right, below + Vec3(Radius - 0.05f, 1.72f, 0))
        .Arm(Left, 10, 20, 60 + 20 * Sine(2 * phase))
        .Foot(Right, below + Vec3(0.22f, 0.13f, 0), {28, 0, 0})
        .Foot(Left, below + Vec3(-0.05f, 0.4f + 0.15f * Sine(2 * phase), -0.35f), {70, 0, 0})
        .Tumble({0, 360 * phase, 0});
}

void AddChairClips(ClipShelf& shelf) {
    // Hands and feet are offsets from the hips' rest position, so the whole seated pose follows if
    // that position changes.
    const Vec3 hips = RestPosition(HumanBone::Hips);
    const Figure sitting = Figure()
                               .Hips(hips, {-8, 0, 0})
                               .Torso({10, 0, 0})
                               .Hands(hips + Vec3(0.15f, 0.1f, 0.26f))
                               .Feet(hips + Vec3(0.15f, -0.46f, 0.45f), {0, 8, 0});
    const Figure sipping = sitting.Head({-14, 0, 0}).Hand(Right, hips + Vec3(0.07f, 0.55f, 0.2f), 0.8f);
    const Figure nursing = sitting.Arm(Right, 12, 85);
    shelf.Add(HumanClip::Still("Sit", sitting));
    shelf.Add(HumanClip::Cycle("SitTalk", 4, [sitting](float phase) { return Gesturing(sitting, phase); }));
    // The first, second and last keys share one pose, so nothing moves from 3.5 seconds round the
    // loop to 1.2. The drink goes up by 1.9, stays there until 2.8 and is down again at 3.5.
    shelf.Add(HumanClip("SitDrink", 4)
                  .Loop()
                  .Key(0, nursing)
                  .Key(1.2f, nursing)
                  .Key(1.9f, sipping)
                  .Key(2.8f, sipping)
                  .Key(3.5f, nursing));
}

}  // namespace

void AddPastimeClips(ClipShelf& shelf) {
    const Figure akimbo =
        Figure().Torso({-4, 0, 0}).Hands({0.22f, 1.06f, 0.03f}, 4).Feet({0.17f, Figure::AnkleHeight, 0}, {0, 12, 0});
    shelf.Add(HumanClip("LookAround", 5)
                  .Loop()
                  .Key(0, akimbo)
                  .Key(0.9f, akimbo.Head({-4, 45, 0}))
                  .Key(1.8f, akimbo.Head({0, 40, 0}))
                  .Key(2.9f, akimbo.Head({-6, -42, 0}))
                  .Key(3.9f, akimbo.Head({0, -38, 0})));
    shelf.Add(HumanClip::Cycle("Talk", 4, [](float phase) { return Gesturing(Figure(), phase); }));

    // Only the hand's x differs between the beats of the wave, 0.28 and 0.52, a quarter of a
    // second apart.
    const auto waving = [](float x) { return Figure().Torso({0, 0, 4}).Hand(Right, {x, 1.84f, 0.14f}, 2); };
    shelf.Add(HumanClip("Wave", 1.8f)
                  .Key(0, Figure())
                  .Key(0.2f, Figure().Arm(Right, 45, 80, 25))
                  .Key(0.4f, waving(0.28f))
                  .Key(0.65f, waving(0.52f))
                  .Key(0.9f, waving(0.28f))
                  .Key(1.15f, waving(0.52f))
                  .Key(1.5f, Figure().Arm(Right, 45, 80, 25))
                  .Key(1.8f, Figure()));
    // Hips and arms share one sine, so the body is highest, at 0.97, just as the arms reach 160
    // and straighten to 10.
    shelf.Add(HumanClip::Cycle("Cheer", 0.7f, [](float phase) {
        return Figure()
            .Hips({0, 0.94f + 0.03f * Sine(phase), 0})
            .Head({-14, 0, 0})
            .Arms(140 + 20 * Sine(phase), 40 - 30 * Sine(phase), 22);
    }));
    const Figure flexing = akimbo.Torso({-6, 0, 0}).Hands({0.44f, 1.7f, 0.04f}, 3);
    shelf.Add(HumanClip("Flex", 2.4f)
                  .Key(0, Figure())
                  .Key(0.25f, akimbo.Arms(30, 90, 50))
                  .Key(0.55f, flexing)
                  .Key(1.1f, flexing.Head({5, 45, 0}))
                  .Key(1.7f, flexing.Head({5, -45, 0}))
                  .Key(2.05f, akimbo.Arms(30, 90, 50))
                  .Key(2.4f, Figure()));

    const Figure inThePocket = Figure().Hand(Right, {0.22f, 1, 0.02f}, 1);
    const Figure reading =
        Figure().Torso({5, 0, 0}).Head({24, 6, 0}).Holding(Right, {0.08f, 1.3f, 0.32f}, {20, -20, 0});
    // The three phone clips share the reading pose: this one ends on it, the still holds it and
    // the last starts from it. Editing it in one place keeps the joins free of a jump.
    shelf.Add(HumanClip("PhoneOut", 0.7f).Key(0, Figure()).Key(0.22f, inThePocket).Key(0.7f, reading));
    shelf.Add(HumanClip::Still("Phone", reading));
    shelf.Add(HumanClip("PhoneAway", 0.7f).Key(0, reading).Key(0.42f, inThePocket).Key(0.7f, Figure()));

    shelf.Add(HumanClip::Cycle("Dance", 2, Dancing));
    shelf.Add(HumanClip::Cycle("DanceGroove", 2, Grooving));
    shelf.Add(HumanClip::Cycle("DancePole", 4, AroundThePole));
    AddChairClips(shelf);
}

}  // namespace Content::People
