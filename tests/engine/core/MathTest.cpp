/*
 * Pins down the conventions other code relies on: the directions of turns, the ranges of angles,
 * rounding, smoothing and curves.
 */
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

using namespace Engine;

TEST(Rotations, TurnTheAgreedWays) {
    EXPECT_EQ(Quat::FromEuler(0, 90, 0) * Vec3::Forward, Vec3::Right);
    EXPECT_EQ(Quat::FromEuler(90, 0, 0) * Vec3::Forward, Vec3::Down);
    EXPECT_EQ(Quat::FromEuler(0, 0, 90) * Vec3::Right, Vec3::Up);
    // Read from right to left: roll first, then pitch, then yaw.
    EXPECT_EQ(Quat::FromEuler(10, 20, 30), Quat::FromYaw(20) * Quat::FromEuler(10, 0, 0) * Quat::FromEuler(0, 0, 30));
    // Opposite directions leave the axis open, so this needs a case of its own.
    EXPECT_EQ(Quat::FromTo(Vec3::Up, Vec3::Down) * Vec3::Up, Vec3::Down);
    EXPECT_NEAR(Vec3::Angle(Vec3::Slerp(Vec3::Forward, Vec3::Back, 0.5f), Vec3::Forward), 90, 1e-3f);
}

TEST(Rotations, EulerAnglesAndLookRotationsRoundTrip) {
    for (const Vec3 angles : {Vec3(0, 0, 90), Vec3(0, 0, 270), Vec3(90, 45, 0), Vec3(270, 180, 0), Vec3(350, 1, 359)}) {
        const Vec3 back = Quat::FromEuler(angles).Euler();
        // Tied components are compared exactly, so angles must return unchanged, within 0 to 360
        // and also at the poles of 90 and 270.
        EXPECT_EQ(std::tie(back.x, back.y, back.z), std::tie(angles.x, angles.y, angles.z));
    }
    RandomStream random;
    for (int i = 0; i < 1000; ++i) {
        const Quat rotation = Quat::AngleAxis(random.Range(0.0f, 360.0f), random.OnUnitSphere());
        EXPECT_EQ(Quat::FromEuler(rotation.Euler()), rotation);
        EXPECT_EQ(Quat::LookRotation(rotation * Vec3::Forward, rotation * Vec3::Up), rotation);
    }
}

TEST(Numbers, RoundToEvenAndSaturate) {
    // Both are ties and go to the even neighbour.
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    EXPECT_EQ(Math::TruncateToInt(Math::Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Math::FloorToInt(std::nanf("")), 0);
}

TEST(Numbers, SmoothingStandsStillWithoutTimeAndNeverOvershoots) {
    float velocity = 0;
    float value = Math::SmoothDamp(0, 1, velocity, 0, 0);
    EXPECT_EQ(value, 0);
    // 120 frames make two seconds, ten times the smoothing time.
    for (int frame = 0; frame < 120; ++frame) {
        value = Math::SmoothDamp(value, 1, velocity, 0.2f, 1.0f / 60);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4f);
}

TEST(Curves, FollowTheirKeysAndStayLevelPastTheEnds) {
    const Curve curve = Curve::Linear({{0, 0}, {2, 4}, {3, 0}});
    // 0.5 is a quarter of the way from 0 to 4, hence 1; 2.25 is a quarter of the way back, hence
    // 3.
    for (const Vec2 point : {Vec2(-1, 0), Vec2(0.5f, 1), Vec2(2, 4), Vec2(2.25f, 3), Vec2(9, 0)}) {
        EXPECT_NEAR(curve.Evaluate(point.x), point.y, 1e-5f);
    }
}
