// Standing, and every way of getting about on foot or in the water.

#include "content/people/clips/ClipShelf.h"

namespace Content::People {

using namespace Engine;
using enum Side;

namespace {

/// A way of stepping. The right foot is in the middle of its stance at phase 0 in all of them, so they blend.
struct Gait {
    Vec3 Velocity;
    float Seconds = 1;     ///< For two steps.
    float Stance = 0.58f;  ///< The share of the cycle that a foot is on the ground.
    float Lift = 0.09f;    ///< Metres that the ankle rises in the swing.
    float Trail = 0.04f;   ///< Metres by which the steps lie behind the hips.
    float Width = 0.1f;    ///< Metres from the middle to each foot.
    float HipsHeight = 0.935f;
    float Bob = 0.022f;  ///< Metres up in mid-stance; a runner is lowest there.
    float Lean = 3;
    float ArmSwing = 24;
    float ElbowBend = 20;
};

constexpr Gait Walk{.Velocity = {0, 0, 1.5f}, .Seconds = 0.9f, .Stance = 0.56f};
constexpr Gait Run{.Velocity = {0, 0, 4.5f},
                   .Seconds = 0.66f,
                   .Stance = 0.26f,
                   .Lift = 0.34f,
                   .Trail = 0.1f,
                   .Width = 0.085f,
                   .HipsHeight = 0.925f,
                   .Bob = -0.035f,
                   .Lean = 13,
                   .ArmSwing = 42,
                   .ElbowBend = 88};
constexpr Gait Sprint{.Velocity = {0, 0, 8},
                      .Seconds = 0.54f,
                      .Stance = 0.19f,
                      .Lift = 0.46f,
                      .Trail = 0.14f,
                      .Width = 0.08f,
                      .HipsHeight = 0.9f,
                      .Bob = -0.03f,
                      .Lean = 26,
                      .ArmSwing = 62,
                      .ElbowBend = 90};
constexpr Gait Jog{.Seconds = 0.56f,
                   .Stance = 0.34f,
                   .Lift = 0.18f,
                   .Trail = 0,
                   .Width = 0.15f,
                   .HipsHeight = 0.9f,
                   .Bob = -0.02f,
                   .Lean = 6,
                   .ArmSwing = 12,
                   .ElbowBend = 75};
constexpr Gait Sneak{.Seconds = 0.85f,
                     .Stance = 0.56f,
                     .Lift = 0.09f,
                     .Trail = 0,
                     .Width = 0.15f,
                     .HipsHeight = 0.66f,
                     .Bob = 0.012f,
                     .Lean = 34,
                     .ArmSwing = 14,
                     .ElbowBend = 85};

constexpr float PushOffAngle = 34;
constexpr float FootLength = 0.17f;  // Metres from the ankle to where the foot rolls off.

constexpr Gait Heading(Gait gait, Vec3 velocity) {
    gait.Velocity = velocity;
    return gait;
}

Figure PlaceFoot(const Figure& figure, const Gait& gait, Side side, float phase) {
    const Vec3 direction = gait.Velocity.Normalized();
    const float stride = gait.Velocity.Length() * gait.Seconds * gait.Stance;
    const float sinceLanding = Math::Repeat(phase + gait.Stance / 2, 1);
    const float pushOff = PushOffAngle * std::max(direction.z, 0.0f);

    float along = 0;
    float pitch = 0;
    float lift = 0;
    if (sinceLanding < gait.Stance) {
        const float t = sinceLanding / gait.Stance;
        along = stride * (0.5f - t);
        pitch = pushOff * Math::Square(Math::InverseLerp(0.5f, 1, t));
    } else {
        // The foot leaves and meets the ground still moving backwards, the more so the faster the gait.
        const float t = (sinceLanding - gait.Stance) / (1 - gait.Stance);
        const float followThrough = gait.Lift * 0.75f * Sine(t);
        along = stride * Math::SmoothStep(-0.5f, 0.5f, t) - followThrough;
        lift = gait.Lift * Sine(std::pow(t, 0.75f) / 2);
        pitch = pushOff * (1 - t) * (1 + Sine(t) * gait.Lift * 5);
    }
    const float heel = FootLength * std::sin(std::min(pitch, PushOffAngle) * Math::DegToRad);
    // Going sideways, one foot passes in front of the other.
    const float clearance = 0.09f * direction.x * Outward(side);
    const Vec3 rest{gait.Width * Outward(side), Figure::AnkleHeight + lift + heel, -clearance};
    return figure.Foot(side, rest + direction * (along - gait.Trail), {pitch, 4 * Outward(side), 0});
}

Figure Stepping(const Gait& gait, float phase) {
    // 1 when the right leg is furthest back, and so the right arm furthest forward.
    const float swing = Sine(phase) * gait.Velocity.Normalized().z;
    const float twist = swing * gait.ArmSwing / 5;
    Figure figure = Figure()
                        .Hips({0.012f * Cosine(phase), gait.HipsHeight + gait.Bob * Cosine(2 * phase), 0},
                              {gait.Lean * 0.3f, twist * 0.7f, 0})
                        .Torso({gait.Lean * 0.7f, -twist * 1.7f, 0})
                        .Head({-gait.Lean * 0.7f, 0, 0});
    for (const Side side : BothSides) {
        const float forward = swing * Outward(side);
        figure = figure.Arm(side, gait.ArmSwing * forward - gait.ElbowBend * 0.15f, gait.ElbowBend + 10 * forward, 12);
        figure = PlaceFoot(figure, gait, side, side == Right ? phase : phase + 0.5f);
    }
    return figure;
}

HumanClip GaitClip(const char* name, const Gait& gait) {
    return HumanClip::Cycle(name, gait.Seconds, [gait](float phase) { return Stepping(gait, phase); })
        .Travel(gait.Velocity);
}

Figure Standing(float phase) {
    return Figure()
        .Hips({0.008f * Sine(phase), 0.97f, 0})
        .Torso({1.2f * Sine(2 * phase), 0, Sine(phase)})
        .Head({-Sine(2 * phase), 0, 0})
        .Arms(-5, 17 + 2 * Sine(2 * phase), 11);
}

// A swimmer's origin hangs this far below the surface.
constexpr float WaterLevel = 1.6f;

Figure Treading(float phase) {
    Figure figure =
        Figure().Hips({0, WaterLevel - 0.42f + 0.02f * Sine(2 * phase), 0}).Torso({10, 0, 0}).Head({-12, 0, 0});
    figure = figure.Hands({0.45f + 0.14f * Sine(phase), WaterLevel - 0.12f, 0.28f + 0.1f * Cosine(phase)}, 1.2f);
    for (const Side side : BothSides) {
        const float beat = phase + 0.25f * Outward(side);
        figure =
            figure.Foot(side, {0.17f * Outward(side), WaterLevel - 1.14f + 0.12f * Sine(beat), 0.14f * Cosine(beat)},
                        {35, 0, 0}, 0.4f);
    }
    return figure;
}

/// The crawl, posed upright and then laid on the water.
Figure Swimming(float phase) {
    const float hips = WaterLevel - 0.12f;
    Figure figure = Figure().Hips({0, hips, 0}, {0, 16 * Sine(phase), 0}).Torso({-8, 0, 0}).Head({-42, 0, 0});
    for (const Side side : BothSides) {
        const float stroke = phase + 0.25f * Outward(side);
        const float recovery = std::max(-Sine(stroke), 0.0f);
        const Vec3 wrist{(0.22f + 0.3f * recovery) * Outward(side), hips + 0.48f + 0.5f * Cosine(stroke),
                         0.4f * Sine(stroke) + 0.2f * recovery};
        figure =
            figure.Hand(side, wrist, 1.2f)
                .Foot(side, {0.1f * Outward(side), hips - 0.87f, 0.15f * Sine(2 * phase) * Outward(side)}, {60, 0, 0});
    }
    return figure.Tumble({76, 0, 0});
}

}  // namespace

Figure Running(float phase) {
    return Stepping(Run, phase);
}

void AddGaitClips(ClipShelf& shelf) {
    shelf.Add(HumanClip::Cycle("Stand", 6, Standing));
    shelf.Add(GaitClip("Walk", Walk));
    shelf.Add(GaitClip("Run", Run));
    shelf.Add(GaitClip("Sprint", Sprint));
    shelf.Add(GaitClip("WalkBack", Heading(Walk, {0, 0, -1.2f})));
    shelf.Add(GaitClip("RunBack", Heading(Jog, {0, 0, -3})));
    shelf.Add(GaitClip("StrafeLeft", Heading(Jog, {-2.6f, 0, 0})));
    shelf.Add(GaitClip("StrafeRight", Heading(Jog, {2.6f, 0, 0})));

    shelf.Add(HumanClip::Still("Crouch", Figure()
                                             .Hips({0, 0.6f, -0.08f}, {10, 0, 0})
                                             .Torso({24, 0, 0})
                                             .Head({-26, 0, 0})
                                             .Arms(12, 80)
                                             .Step(Left, -0.17f, 0.12f, -10)
                                             .Step(Right, 0.17f, -0.14f, 18)));
    shelf.Add(GaitClip("CrouchWalk", Heading(Sneak, {0, 0, 1.6f})));
    shelf.Add(GaitClip("CrouchBack", Heading(Sneak, {0, 0, -1.3f})));
    shelf.Add(GaitClip("CrouchLeft", Heading(Sneak, {-1.1f, 0, 0})));
    shelf.Add(GaitClip("CrouchRight", Heading(Sneak, {1.1f, 0, 0})));

    shelf.Add(HumanClip::Cycle("Tread", 1.6f, Treading));
    shelf.Add(HumanClip::Cycle("Swim", 1.1f, Swimming).Travel({0, 0, 3.5f}));
}

}  // namespace Content::People
