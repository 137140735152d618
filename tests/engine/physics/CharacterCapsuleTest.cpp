/*
 * Walks a character capsule against steps, slopes, walls, a pedestrian and a car. The fixture puts
 * it on the ground far from the origin, and Walk moves it frame by frame and returns the distance
 * covered from Start. The last test gives the capsule a body so that physics can report contacts
 * to it.
 */
#include "engine/physics/CharacterCapsule.h"

#include "PhysicsTest.h"

using namespace Engine;
using namespace Testing;

namespace {

class Character : public EngineTest {
protected:
    static constexpr Vec3 Start{800, 0, 800};  // Far out, where floats are coarse.

    Character() { MakeGround(); }

    /// Walks for two seconds and returns how far that got it.
    Vec3 Walk(Vec3 velocity) {
        // The steady 2 m/s downwards keeps the capsule pressed to the ground, so it follows steps
        // and slopes and counts as grounded.
        for (int frame = 0; frame < 120; ++frame) capsule->Move((velocity + Vec3::Down * 2) * FrameTime);
        return capsule->Object().Position() - Start;
    }

    Ref<CharacterCapsule> capsule = MakeFigure<CharacterCapsule>(Start);
};

TEST_F(Character, ClimbsWhatIsLowAndGentleOnly) {
    struct Case {
        float Height, Pitch, Speed;
        bool Climbs;
    };
    for (const Case row : {Case{0.15f, 0, 1.5f, true},
                           {0.29f, 0, 1.5f, true},
                           {0.15f, 0, 8, true},
                           {0.4f, 0, 1.5f, false},
                           {0.4f, 0, 8, false},
                           {0, -25, 3, true},
                           {0, -65, 3, false}}) {
        SCOPED_TRACE(fmt::format("height {} pitch {} speed {}", row.Height, row.Pitch, row.Speed));
        const auto block = MakeBlock(Start + Vec3(0, row.Height, 1), {10, 2, 40});
        // The offset puts the object's origin on the block's top front edge. Height is then the
        // height of the top, and Pitch tilts the block about that edge, 1 m ahead of the start.
        block->SetCenter({0, -1, 20});
        block->Object().SetEuler({row.Pitch, 0, 0});
        capsule->Object().SetPosition(Start);

        const Vec3 reached = Walk(Vec3::Forward * row.Speed);
        EXPECT_TRUE(capsule->IsGrounded());
        if (row.Climbs) {
            // Two seconds at full speed would give 2 * Speed, so a climb may cost at most a fifth
            // of the way.
            EXPECT_GT(reached.z, 1.6f * row.Speed);
            EXPECT_GE(reached.y, row.Height);
        } else {
            EXPECT_LT(reached.z, 1);
            EXPECT_LT(reached.y, 0.05f);
        }
        DestroyNow(block->Object());
    }
}

TEST_F(Character, SlidesAlongAWallOfSeveralBlocksAtFullSpeed) {
    for (const float x : {0.0f, 2.0f, 4.0f, 6.0f}) MakeBlock(Start + Vec3(x, 2, 1.5f), {2, 4, 1});
    // The wall's face is at z = 1, less a radius of 0.3. Along x the full 3 * 2 = 6 m must remain,
    // with no catching on the seams.
    EXPECT_CLOSE(Walk({3, 0, 3}), Vec3(6, 0, 0.7f), 0.05f);
}

TEST_F(Character, IsPushedOutOfWhatItStandsIn) {
    MakeBlock(Start + Vec3(0.9f, 2, 0), {2, 4, 4});
    // The block's side is at x = -0.1, so the capsule ends one radius further out.
    EXPECT_CLOSE(Walk({}), Vec3(-0.4f, 0, 0), 0.04f);
}

TEST_F(Character, HoldsAPedestrianOffAndFeelsACarWithoutStoppingIt) {
    const auto body = GiveBody(capsule, 80);
    const auto saw = Watch(body);
    const auto walker = MakePedestrian(Start + Vec3::Left);
    Simulate(1, [&] { walker->MovePosition(walker->Position() + Vec3::Right * 0.03f); });
    EXPECT_LT(walker->Position().x, Start.x - 0.5f);
    EXPECT_CLOSE(body->Position(), Start, 1e-4f);
    DestroyNow(walker->Object());

    // Contacts with the pedestrian may have been recorded, and the count below is for the car
    // alone.
    saw->Begun.clear();
    const TestVehicle car(Start + Vec3::Back * 6);
    car.Body->SetVelocity({0, 0, 15});
    Simulate(0.5f);
    ASSERT_EQ(saw->Begun.size(), 1u);
    EXPECT_NEAR(saw->Begun[0].ImpactSpeed(), 15, 1);
    EXPECT_GT(car.Speed(), 14);
}

}  // namespace
