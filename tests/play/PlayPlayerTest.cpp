#include "content/city/Places.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/player/hero/KrCharacterController.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"

namespace {

using namespace Engine;
using namespace Content;
using Tools::HeroPilot;
using Control = HeroPilot::Control;
using State = Kr::Scripts::KrCharacter::CharacterState;

class PlayPlayer : public Testing::PlayTest {
protected:
    static State HeroState() { return HeroPilot::Hero()->currentState; }
    static Vec3 Here() { return HeroPilot::Position(); }

    float SpeedOverASecond() {
        const Vec3 start = Here();
        Pass(1);
        return (Here() - start).Flat().Length();
    }

    /// Follows a flight to its end and gives its greatest height.
    float FlyAndLand() {
        float top = Here().y;
        EXPECT_TRUE(PassUntil([] { return HeroState() == State::JumpingFalling; }, 3));
        EXPECT_TRUE(PassUntil([&] {
            top = std::max(top, Here().y);
            return HeroPilot::IsOnHisFeet();
        }));
        return top;
    }

    HeroPilot hero{*this};
};

class PlayPlayerByDevice : public PlayPlayer, public testing::WithParamInterface<HeroPilot::Device> {};

TEST_P(PlayPlayerByDevice, RunsSprintsAndJumps) {
    HeroPilot player(*this, GetParam());
    StartInCity();
    ASSERT_TRUE(HeroPilot::IsOnHisFeet());
    player.Steer({});
    Shot("start");

    player.Place(Places::RunwayStart());
    const float ground = Here().y;
    player.Steer(Vec2::Up);
    Pass(0.6f);
    EXPECT_NEAR(SpeedOverASecond(), 5, 0.5f);
    Shot("run");
    player.Use(Control::Jump);
    EXPECT_NEAR(FlyAndLand() - ground, 1.6f, 0.4f);

    player.Hold(Control::Sprint);
    Pass(1);
    EXPECT_NEAR(SpeedOverASecond(), 9, 0.8f);
    player.Use(Control::Jump);
    Pass(0.6f);
    Shot("leap");
    EXPECT_GT(FlyAndLand() - ground, 4);

    player.Release(Control::Sprint);
    player.Steer({});
    Pass(1);
    EXPECT_LT(SpeedOverASecond(), 0.05f);
    EXPECT_TRUE(HeroPilot::IsOnHisFeet());

    const Vec3 aside = Here() + Vec3(-6, 0, 8);
    player.WalkTo(aside);
    EXPECT_LT(Vec3::Distance(Here(), aside), 1.3f);
}

INSTANTIATE_TEST_SUITE_P(Play, PlayPlayerByDevice, testing::Values(HeroPilot::Device::Keys, HeroPilot::Device::Touch),
                         [](const auto& run) { return run.param == HeroPilot::Device::Keys ? "Keys" : "Touch"; });

TEST_F(PlayPlayer, FallsFromARoofAndLands) {
    StartInCity();
    const Pose door = Places::LandmarksOf(Places::Venue::Home).front().Forecourt(-2);
    const auto roof = Physics::Raycast({door.Position + Vec3::Up * 80, Vec3::Down}, 80, Mask::Scenery);
    ASSERT_TRUE(roof && roof->Point.y > 4);
    hero.Place({roof->Point, door.Rotation});
    hero.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([] { return HeroState() == State::JumpingFalling; }));
    hero.Steer({});
    Pass(0.4f);
    Shot("falling");
    FlyAndLand();
    EXPECT_LT(Here().y, 0.5f);
}

TEST_F(PlayPlayer, VaultsALowWall) {
    StartInCity();
    const Pose wall = Places::VaultWall();
    const Vec3 across = wall.Rotation * Vec3::Forward;
    hero.Place({wall.Position - across * 3, wall.Rotation});
    hero.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([] { return static_cast<bool>(HeroPilot::Hero()->VaultEventReady()); }, 3));
    hero.Use(Control::Jump);
    EXPECT_FALSE(HeroPilot::Hero()->ControllerWrapper()->CollisionEnabled());
    Pass(0.2f);
    Shot("vault");
    ASSERT_TRUE(PassUntil([&] { return Vec3::Dot(Here() - wall.Position, across) > 2; }, 4));
    hero.Steer({});
    EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 3));
    EXPECT_NEAR(Here().y, wall.Position.y, 0.2f);
}

TEST_F(PlayPlayer, SwimsAndWalksOutUpASlipway) {
    StartInCity();
    const Pose top = Places::Slipways().front();
    hero.Place(top);
    hero.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([] { return HeroState() == State::Swimming; }));
    Pass(1);
    EXPECT_GT(SpeedOverASecond(), 1);
    Shot("swim");
    hero.Steer({});
    hero.WalkTo(top.Position);
    EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 3));

    // A leap from the quay ends in a swim too.
    hero.Place(Places::PierEnds().front());
    hero.Steer(Vec2::Up);
    hero.Use(Control::Jump);
    ASSERT_TRUE(PassUntil([] { return HeroState() == State::Swimming; }));
    Pass(2);
    EXPECT_EQ(HeroState(), State::Swimming);
    EXPECT_NEAR(Here().y, CityPlan::SeaLevel - 1.6f, 0.3f);
}

}  // namespace
