/*
 * These tests play the flying and walking machines of the airfield from the hero's side: he boards
 * one, works it by keys, mouse or touch, and the machine's motion, guns, camera and exit are then
 * measured. A shared fixture holds the pilot, the boarded machine and the point where boarding
 * ended, and its measures of height and distance count from that point. Boarding therefore has to
 * come first in each test. Input goes in through the pilot or the simulated keys and fingers, game
 * time is then let pass, and a condition is polled until it holds or a time limit runs out. Suites
 * with parameters repeat the same play for each model of a kind.
 */
#include "content/city/Places.h"
#include "content/npc/Characters.h"
#include "content/people/Cast.h"
#include "content/vehicles/Vehicles.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Slider.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/controls/ControlsType.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/ui/hud/HUDManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/AircraftControlPanel.h"
#include "game/vehicles/controllers/HelicopterController.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Spots.h"
#include "play/support/Surroundings.h"

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using namespace Game::Vehicle;
using Game::GlobalComponent::ControlsType;
using Kr::Scripts::DummyRagdoll;
using Kr::Scripts::HUDManager;
using Tools::HeroPilot;
namespace Places = Content::Places;
using Content::Vehicles::Handling;

// Helpers that use ASSERT return only from themselves on failure, so tests call such helpers
// inside ASSERT_NO_FATAL_FAILURE to stop as well; otherwise they would go on with a null vehicle.
class PlayAirfield : public Testing::PlayTest {
protected:
    /// Has the hero walk up to the machine that is parked at the airfield, and get in.
    void Board(VehicleList model) { Board(model, hero); }

    /// The same, played through the given pilot (the thumbs' panels, say).
    void Board(VehicleList model, HeroPilot& pilot) {
        StartInCity();
        // He is brought near the apron and time passes before the search, so that the search runs
        // with him already there.
        pilot.Place(Spots::Apron().Position + Vec3::Forward * 12);
        Pass(1.5f);
        // The loop does not stop at a match, so if several machines of the model are parked, the
        // last one found is used.
        for (const auto& parked : FindAllInScenes<DrivableVehicle>()) {
            if (parked->VehicleSpecificPrefab->Name == model) vehicle = parked;
        }
        // A model that stands nowhere at the airfield is brought there.
        if (!vehicle) {
            // 30 m ahead of the apron, 18 m beyond where he was just placed, so the new machine
            // does not appear on top of him.
            vehicle = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
                Content::Vehicles::Prefab(model), Spots::Apron().Position + Vec3::Forward * 30, Quat::Identity);
            Pass(1.5f);
        }
        ASSERT_TRUE(vehicle);
        // In the machine's own frame he stands 6 m to its left and 4 m ahead. Its middle then lies
        // at a yaw of about 124 degrees from him, so 120 has him nearly facing it.
        pilot.Place(vehicle->Object().PointToWorld({-6, 0, 4}), Yaw() + 120);
        Shot("parked");
        pilot.Enter(vehicle);
        // Taken once he is in, so that Height() and Travelled() leave out any settling of the
        // machine before that.
        start = Position();
    }

    Vec3 Position() const { return vehicle->Object().Position(); }
    float Yaw() const { return vehicle->Object().Euler().y; }
    float Height() const { return Position().y - start.y; }
    // Only ground distance counts: a machine that climbs straight up has travelled nothing.
    float Travelled() const { return (Position() - start).Flat().Length(); }
    float Speed() const { return vehicle->MainRigidbody()->Velocity().Length(); }
    float CameraDistance() const { return Vec3::Distance(Camera::Main()->Object().Position(), Position()); }

    // The key is released whether or not the condition was met in time, so a timeout does not
    // leave it held for the steps that follow.
    bool HoldUntil(Key key, const std::function<bool()>& condition, float limitSeconds = 20) {
        Hold(key);
        const bool met = PassUntil(condition, limitSeconds);
        Release(key);
        return met;
    }

    void ExpectHeroSeated() {
        const Vec3 hips = hero.Hero()->MainAnimator->Bone(HumanBone::Hips)->Position();
        EXPECT_LT(Vec3::Distance(hips, vehicle->VehiclePoints.DriverPosition->Position()), 0.3f);
    }

    void ExpectEveryGunToFire() {
        const auto guns = vehicle->Object().GetComponentsInChildren<Game::Weapons::RangedWeapon>();
        // Without this check a machine with no guns would pass, as zero shots would equal zero
        // guns.
        ASSERT_GE(guns.size(), 2u);
        // The handlers stay on the guns after this method returns, so each one shares ownership of
        // the set; a reference to a local would dangle at the next shot. Being a set, it counts a
        // gun once however often it fires.
        const auto fired = std::make_shared<OrderedSet<Ref<Game::Weapons::Weapon>>>();
        for (const auto& gun : guns) {
            gun->PerformAttackEvent.Add(gun, [fired](Ref<Game::Weapons::Weapon> weapon) { fired->insert(weapon); });
        }
        Hold(Key::MouseLeft);
        // The right button is pressed while the left is still down, so guns on either trigger get
        // their turn in one burst.
        Press(Key::MouseRight, 0.4f);
        Shot("firing");
        Release(Key::MouseLeft);
        // Time for guns that fire with a delay to report before the count.
        Pass(2);
        EXPECT_EQ(fired->size(), guns.size());
    }

    // Ends with the hero back in the machine, so calls can follow one another, each one a full
    // round of getting out and in again.
    void LeaveUnharmed() {
        // Health is compared before he gets out, so damage from the flight or the landing shows
        // here.
        EXPECT_EQ(vehicle->VehStatus()->HealthProcent(), 1);
        hero.Leave();
        Pass(3.5f);
        Shot("left");
        EXPECT_LT(Speed(), 0.5f);
        ExpectHeroInControl();
        EXPECT_FALSE(vehicle->Controller());
        hero.Enter(vehicle);
    }

    // Used after he has left a machine: input must be unblocked, the camera close to him again,
    // and he must be able to walk.
    void ExpectHeroInControl() {
        EXPECT_EQ(Kr::Scripts::GlobalVariables::blockInput, 0);
        EXPECT_LT(Vec3::Distance(Camera::Main()->Object().Position(), hero.Position()), 4.5f);
        // He walks 3 m straight away from the machine, so that its body is not in his path.
        hero.WalkTo(hero.Position() + (hero.Position() - Position()).Flat().Normalized() * 3);
    }

    /// Leaves the flyer in the air, and follows him for the first half second of his fall.
    void LeapOutInTheAir() {
        // Read while he is still aboard, since the flyer's own speed may change once nobody flies
        // it.
        const Vec3 flyerVelocity = vehicle->MainRigidbody()->Velocity();
        const auto getOn = Game::Character::PlayerInteractionsManager::Instance()->GetInVehicleButton();
        hero.Use(HeroPilot::Control::Leave, 0.1f);
        ASSERT_TRUE(PassUntil([] { return !HeroPilot::IsDriving(); }, 1));
        const Vec3 leftAt = hero.Position();
        float shownOutOfReach = 0;
        float since = 0;
        // The fall is timed by the frames' own lengths and can run slightly past 0.5 s, so the
        // speed and drop below are worked out from `since`, not from 0.5.
        for (; since < 0.5f; since += Time::Delta()) {
            PassFrames();
            const bool outOfReach = Vec3::Distance(hero.Position(), Position()) > 6.5f;
            // The button may show while the flyer is still within 6.5 m; only time beyond that is
            // added up.
            if (outOfReach && getOn->IsActiveInScene()) shownOutOfReach += Time::Delta();
        }
        Shot("leaping");
        const Vec3 travel = hero.Position() - leftAt;
        // He goes on with the flyer's speed, as far as nothing stops him, and drops away from it.
        EXPECT_GT(Vec3::Dot(travel.Flat() / since, flyerVelocity.Flat().Normalized()),
                  0.8f * flyerVelocity.Flat().Length())
            << "held at the door";
        // The drop is measured against the flyer's own climb or descent. If it climbed at 2 m/s,
        // half a second would carry him up 1 m, so he must end less than 0.5 m above where he
        // left.
        EXPECT_LT(travel.y, flyerVelocity.y * since - 0.5f);
        EXPECT_GT(Vec3::Distance(hero.Position(), Position()), 3);
        // Nor is he offered, as he falls, the flyer that he cannot reach.
        EXPECT_EQ(shownOutOfReach, 0) << "seconds that the button offered the flyer";
    }

    HeroPilot hero{*this};
    Ref<DrivableVehicle> vehicle;
    // The origin for Height() and Travelled(). A test may set it again in mid-play to measure one
    // leg by itself, as the mech test does.
    Vec3 start;
};

// Gives each instance the model's name in place of a bare index, so a failure names its machine.
std::string NameOf(const testing::TestParamInfo<VehicleList>& row) {
    return EnumName(row.param);
}

class Rotorcraft : public PlayAirfield, public testing::WithParamInterface<VehicleList> {};

TEST_P(Rotorcraft, TakesOffTurnsFiresAndLands) {
    ASSERT_NO_FATAL_FAILURE(Board(GetParam()));
    ASSERT_TRUE(HoldUntil(Key::Space, [&] { return Height() > 12; }));
    ExpectHeroSeated();
    // It turns after the view.
    MoveMouse({Screen::Size().x * 0.375f, 0}, 1.5f);
    Pass(3);
    // This is the absolute heading, not the change since boarding: 75 to 105 degrees passes.
    EXPECT_NEAR(Yaw(), 90, 15);
    ExpectEveryGunToFire();
    ASSERT_TRUE(HoldUntil(Key::W, [&] { return Travelled() > 100; }));
    Shot("flying");
    // With W released it has to slow down by itself before the descent, so that it comes down
    // nearly upright and not at speed.
    ASSERT_TRUE(PassUntil([&] { return Speed() < 1; }, 15));
    ASSERT_TRUE(HoldUntil(Key::LeftShift, [&] { return Height() < 0.3f; }));
    Pass(1);
    LeaveUnharmed();
}

INSTANTIATE_TEST_SUITE_P(PlayAirfield, Rotorcraft, testing::ValuesIn(Content::Vehicles::Models({Handling::Rotor})),
                         NameOf);

// Leapt out of at speed, it does not hold him in the air at its door: he falls clear, going on as fast as it went.
TEST_F(PlayAirfield, AHelicopterLeftAtSpeedIsLeaptFromAndFallenClearOf) {
    ASSERT_NO_FATAL_FAILURE(Board(VehicleList::Helicopter));
    ASSERT_TRUE(HoldUntil(Key::Space, [&] { return Height() > 20; }));
    // The leap is only telling at speed: at a hover there would be no forward motion for him to
    // carry on.
    ASSERT_TRUE(HoldUntil(
        Key::W, [&] { return Speed() > 25; }, 10));
    ASSERT_NO_FATAL_FAILURE(LeapOutInTheAir());
    EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 20));
    Pass(3);
    ExpectHeroInControl();
}

TEST_F(PlayAirfield, AHelicopterLeftInTheAirFallsAndSoDoesTheHero) {
    ASSERT_NO_FATAL_FAILURE(Board(VehicleList::Helicopter));
    ASSERT_TRUE(HoldUntil(Key::Space, [&] { return Height() > 6; }));
    hero.Leave();
    // All three must hold in the same frame: the helicopter down, the hero near the ground, and
    // the hero standing. His landing on his feet somewhere high up would not do.
    ASSERT_TRUE(
        PassUntil([&] { return Height() < 2 && hero.Position().y < start.y + 3 && HeroPilot::IsOnHisFeet(); }, 15));
    Pass(3);
    ExpectHeroInControl();
}

class Aircraft : public PlayAirfield, public testing::WithParamInterface<VehicleList> {
protected:
    /// Works the stick to climb or sink at this angle.
    bool PitchUntil(float degrees, const std::function<bool()>& condition) {
        // The stick is set anew at each poll, before the condition is checked, so the nose is held
        // near the angle for as long as the wait lasts.
        const bool met = PassUntil(
            [&] {
                // The height of the unit forward vector is the sine of the pitch: 0.26 is about 15
                // degrees nose up.
                const float error = degrees - std::asin(vehicle->Object().Forward().y) * Math::RadToDeg;
                // Full stick or none, with a dead band of 2 degrees against jitter. For a wanted
                // 15, a nose at 5 gives an error of 10 and full climb; at 14 the error is 1 and
                // the stick is centred.
                hero.Steer({0, std::abs(error) < 2 ? 0 : Math::Sign(error)});
                return condition();
            },
            20);
        // The stick would otherwise keep its last deflection into the next step.
        hero.Steer({});
        return met;
    }
};

TEST_P(Aircraft, TakesOffLandsAndIsLeft) {
    ASSERT_NO_FATAL_FAILURE(Board(GetParam()));
    // The jet comes down fast and rolls out across the road past the east end of the airfield, so the traffic is kept
    // off it: on some draws a car came along as it crossed and struck it.
    Testing::StopTraffic();
    Shot("seated");
    Press(Key::Space, 1);
    // The nose is raised only once there is speed for it; pulling up at once would hinder the run.
    ASSERT_TRUE(PassUntil([&] { return Speed() > 18; }));
    ASSERT_TRUE(PitchUntil(15, [&] { return Height() > 6; }));
    Shot("flying");
    ExpectHeroSeated();
    EXPECT_LT(CameraDistance(), 20);
    ASSERT_TRUE(PitchUntil(-10, [&] { return Height() < 1.5f; }));
    // Held through the whole roll-out while PitchUntil keeps the nose level, and released only
    // after the stop or the timeout.
    Hold(Key::LeftShift);
    ASSERT_TRUE(PitchUntil(0, [&] { return Speed() < 2; }));
    Release(Key::LeftShift);
    Pass(1);
    EXPECT_GT(Travelled(), 100);
    EXPECT_LT(Height(), 0.3f);
    LeaveUnharmed();
}

TEST_P(Aircraft, TurnsInTheAirAndFallsWithoutItsPilot) {
    ASSERT_NO_FATAL_FAILURE(Board(GetParam()));
    Press(Key::Space, 2);
    ASSERT_TRUE(PitchUntil(30, [&] { return Height() > 50; }));
    // A forward height of 0.05 is a nose about 3 degrees up, which counts as level enough to start
    // the turn.
    ASSERT_TRUE(PitchUntil(0, [&] { return vehicle->Object().Forward().y < 0.05f; }));
    ASSERT_TRUE(HoldUntil(
        Key::D, [&] { return Yaw() > 180; }, 5));
    Shot("turning");
    // The climb went above 50 m, so the turn may cost some height but not about half of it; the
    // leap below needs air under it.
    EXPECT_GT(Height(), 25);

    // The fall is measured from here and not from the ground, since the turn leaves the plane at
    // no fixed height.
    const float height = Height();
    ASSERT_NO_FATAL_FAILURE(LeapOutInTheAir());
    Pass(2);
    Shot("falling");
    EXPECT_LT(Height(), height - 5);
    EXPECT_FALSE(HeroPilot::IsDriving());
    // The camera must have gone with the hero and not stayed on the falling plane.
    EXPECT_LT(Vec3::Distance(Camera::Main()->Object().Position(), hero.Position()), 10);
    EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 20));
    Pass(3);
    ExpectHeroInControl();
}

INSTANTIATE_TEST_SUITE_P(PlayAirfield, Aircraft, testing::ValuesIn(Content::Vehicles::Models({Handling::Wings})),
                         NameOf);

// Built on Aircraft to reuse its PitchUntil and its parameter, though its models include
// rotorcraft too.
class Flyer : public Aircraft {
protected:
    /// Takes the flyer high over the city and sets it going at speed.
    void ClimbHigh(float height) {
        // A copter rises on the spot and then gathers speed, so it needs none of the turning
        // below. Its climb gets 40 s, twice the usual limit.
        if (vehicle->GetVehicleType() == VehicleType::Copter) {
            ASSERT_TRUE(HoldUntil(
                Key::Space, [&] { return Height() > height; }, 40));
            ASSERT_TRUE(HoldUntil(
                Key::W, [&] { return Speed() > 25; }, 10));
            return;
        }
        // It turns back over the city before it has gone out over the edge of the world.
        Press(Key::Space, 2);
        ASSERT_TRUE(PitchUntil(30, [&] { return Height() > 50; }));
        ASSERT_TRUE(PitchUntil(0, [&] { return vehicle->Object().Forward().y < 0.05f; }));
        ASSERT_TRUE(HoldUntil(
            Key::D, [&] { return Yaw() > 180; }, 5));
        // Each PitchUntil has a limit of 20 s of its own, so the climb is done in two legs, with
        // the turn between them.
        ASSERT_TRUE(PitchUntil(30, [&] { return Height() > height; }));
    }

    /// What keeps him out of the picture: his head or hips beyond its edges, or a wall between him and the camera.
    /// Empty while the camera shows him. Felled, he is his ragdoll.
    static std::string WhyUnseen() {
        // The first reason found is returned: the head is tested before the hips, and walls only
        // once both are within the picture.
        const Camera& camera = *Camera::Main();
        const auto ragdoll = HeroPilot::Hero()->ControllerWrapper()->Ragdoll();
        // While he is felled the animated model no longer shows where his body is, so the bones
        // are read from the ragdoll's dummy.
        const bool felled = ragdoll->State() != DummyRagdoll::ZombieState::Idle;
        Animator& body = felled ? *ragdoll->dummy : *HeroPilot::Hero()->MainAnimator;
        for (const auto& [bone, name] : {std::pair{HumanBone::Head, "head"}, {HumanBone::Hips, "hips"}}) {
            // Viewport x and y run from 0 to 1 across the picture and z is the distance ahead. An
            // x of 1.2 is off the right edge, and a z below the near plane is too close or behind,
            // where x and y alone could mislead.
            const Vec3 seen = camera.WorldToViewport(body.Bone(bone)->Position());
            if (seen.z < camera.NearPlane || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) {
                return fmt::format("his {} at ({:.2f}, {:.2f}) of the picture, {:.1f} m ahead", name, seen.x, seen.y,
                                   seen.z);
            }
        }
        const Vec3 hips = body.Bone(HumanBone::Hips)->Position();
        if (const auto wall =
                Physics::Linecast(camera.Object().Position(), hips, Content::Mask::SightBlockers, Triggers::Ignore)) {
            return "hidden by " + wall->Object->Name();
        }
        return {};
    }
};

// However fast he falls from it, the camera keeps him in the picture all the way down and until he is up again.
TEST_P(Flyer, KeepsHimInThePictureThroughALongFallFromIt) {
    ASSERT_NO_FATAL_FAILURE(Board(GetParam()));
    // A huge store of health, so that the landing fells him but does not kill him; a restart would
    // cut short what is being watched.
    HeroPilot::Hero()->Health->Setup(1e6f, 1e6f);
    ASSERT_NO_FATAL_FAILURE(ClimbHigh(80));
    const float height = Height();
    hero.Use(HeroPilot::Control::Leave, 0.1f);
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::IsDriving(); }, 1));

    const float leapt = Time::Now();
    float fastest = 0;
    float unseenFor = 0;
    std::string firstUnseen;
    bool felled = false;
    // Called once per poll. It keeps running totals instead of failing at once, so the failure
    // message can give both the total time unseen and the first cause.
    const auto watch = [&] {
        const float fall = -HeroPilot::Hero()->ControllerWrapper()->Velocity().y;
        // Compared before `fastest` is updated, so the picture is taken once, on the crossing.
        // Going from 39 to 41 takes it; at 43 `fastest` is already 41 and it does not.
        if (fall > 40 && fastest <= 40) Shot("falling fast");
        fastest = std::max(fastest, fall);
        const auto ragdoll = HeroPilot::Hero()->ControllerWrapper()->Ragdoll();
        if (!felled && ragdoll->State() != DummyRagdoll::ZombieState::Idle) felled = (Shot("felled"), true);
        if (const std::string why = WhyUnseen(); !why.empty()) {
            if (firstUnseen.empty()) firstUnseen = fmt::format("{:.2f} s after the leap: {}", Time::Now() - leapt, why);
            unseenFor += Time::Delta();
        }
    };
    // The watch runs before the check for his feet, so the last frame is judged as well.
    EXPECT_TRUE(PassUntil(
        [&] {
            watch();
            return HeroPilot::IsOnHisFeet();
        },
        30));
    Shot("up again");
    EXPECT_GT(fastest, 40) << "m/s: the fall from " << height << " m was not a long one";
    EXPECT_TRUE(felled) << "by the landing";
    // An exact zero is fair here, as nothing is added to the sum unless he was unseen in a frame.
    EXPECT_EQ(unseenFor, 0) << "seconds out of the picture, first " << firstUnseen;
    ExpectHeroInControl();
}

INSTANTIATE_TEST_SUITE_P(PlayAirfield, Flyer,
                         testing::ValuesIn(Content::Vehicles::Models({Handling::Wings, Handling::Rotor})), NameOf);

TEST_F(PlayAirfield, EveryFlightOfTheJetHasTheSameTopSpeedOnItsThrottle) {
    ASSERT_NO_FATAL_FAILURE(Board(VehicleList::Jet));
    const auto panel = AircraftControlPanel::Instance();
    // Read on the first flight, and first checked to be above the authored maximum: if boarding
    // did not raise it, the comparison at the end would prove nothing.
    const float top = panel->AircraftSpeedSlider->Max();
    EXPECT_GT(top, panel->AuthoredMaxSpeed());
    LeaveUnharmed();
    // Each call gets out and in again. A raise applied on top of the last one would have grown
    // twice by now.
    LeaveUnharmed();
    EXPECT_FLOAT_EQ(panel->AircraftSpeedSlider->Max(), top);
}

class Mech : public PlayAirfield, public testing::WithParamInterface<VehicleList> {};

TEST_P(Mech, TurnsWalksFiresAndIsStoppedByAWall) {
    ASSERT_NO_FATAL_FAILURE(Board(GetParam()));
    ASSERT_TRUE(HoldUntil(Key::W, [&] { return Travelled() > 15; }));
    Pass(1);
    // The signed difference keeps headings just left of zero from passing: a yaw of 350 counts as
    // -10, not as more than 85.
    ASSERT_TRUE(HoldUntil(Key::D, [&] { return Math::DeltaAngle(0, Yaw()) > 85; }));
    Pass(1);
    // The distance is counted afresh, so that the 100 m are walked on the new heading alone.
    start = Position();
    ASSERT_TRUE(HoldUntil(
        Key::W, [&] { return Travelled() > 100; }, 25));
    Shot("walking");
    ExpectEveryGunToFire();

    start = Position();
    // The wall is 40 m wide and turned to the mech's heading, so it is met square on and cannot be
    // walked round.
    Content::AddSolidBox(SceneObject::Create("Wall"), "Wall", Content::Layer::Building,
                         vehicle->Object().PointToWorld({0, 0, 8}), {40, 12, 1}, Quat::FromYaw(Yaw()));
    Press(Key::W, 4);
    // Between 5.5 and 7.5 m passes: less means that it stopped too early, more that it went into
    // or through the wall, whose middle is 8 m ahead.
    EXPECT_NEAR(Travelled(), 6.5f, 1);
    LeaveUnharmed();
}

INSTANTIATE_TEST_SUITE_P(PlayAirfield, Mech, testing::ValuesIn(Content::Vehicles::Models({Handling::Legs})), NameOf);

TEST_F(PlayAirfield, TheWalkerTurnsOnceForEachPress) {
    ASSERT_NO_FATAL_FAILURE(Board(VehicleList::WalkerMech));
    Pass(1.5f);
    // Each key is held for 2.5 s and must still give a single quarter turn: E from 0 to 90, then Q
    // back to 0. Turning on while held would overshoot.
    for (const auto& [key, yaw] : {std::pair{Key::E, 90.0f}, {Key::Q, 0.0f}}) {
        Press(key, 2.5f);
        Pass(0.2f);
        // Compared as an angle, so a yaw of 358 is 2 degrees from 0 and not 358.
        EXPECT_NEAR(Math::DeltaAngle(Yaw(), yaw), 0, 10);
    }
}

TEST_F(PlayAirfield, TheSpidersRocketFollowsItsTarget) {
    ASSERT_NO_FATAL_FAILURE(Board(VehicleList::SpiderMech));
    Pass(1.5f);
    const SceneObject& view = Camera::Main()->Object();
    // Where the crosshair is at the height of a chest.
    const float ahead = (start.y + 1 - view.Position().y) / view.Forward().y;
    // `ahead` is the distance along the view to a plane 1 m above the start. A camera 6 m above
    // the start, with a forward height of -0.25, gives (1 - 6) / -0.25 = 20 m. The step down of 1
    // m then puts the target's feet at ground level, with the crosshair on its chest.
    const auto place = [&](float side) { return view.PointToWorld({side, 0, ahead}) + Vec3::Down; };
    const auto target = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
        Content::MakeCharacter(Content::People::Cast::Pedestrians().front()), place(0));
    target->SetFactionEffect(false);
    Pass(0.1f);
    Press(Key::MouseRight);
    Pass(0.1f);
    // Were it already dead, the last check would pass without the rocket having followed anything.
    ASSERT_FALSE(target->StatusNpc->IsDead());
    // Well outside the blast at the place that was aimed at.
    target->Object().SetPosition(place(20));
    Pass(0.4f);
    Shot("homing");
    EXPECT_TRUE(PassUntil([&] { return target->StatusNpc->IsDead(); }, 5));
}

class Machine : public PlayAirfield, public testing::WithParamInterface<VehicleList> {};

TEST_P(Machine, IsWreckedUnderTheHeroWhoRestarts) {
    ASSERT_NO_FATAL_FAILURE(Board(GetParam()));
    // Damage far beyond what the machine should bear, with no attacker given, wrecks it in one hit
    // while he sits in it.
    vehicle->VehStatus()->OnHit(Game::Character::CharacterController::DamageType::Explosion, nullptr, 1e5f, {}, {});
    Pass(1);
    Shot("wrecked");
    // Dead, he falls: nobody is left standing beside his wreck.
    EXPECT_NE(HeroPilot::Hero()->ControllerWrapper()->Ragdoll()->State(), DummyRagdoll::ZombieState::Idle);
    // Standing alone is not enough: he must also be over 100 m from where he boarded, which shows
    // that he was restarted elsewhere and did not just get up by the wreck.
    ASSERT_TRUE(
        PassUntil([&] { return Vec3::Distance(hero.Position(), start) > 100 && HeroPilot::IsOnHisFeet(); }, 20));
    Pass(2);
    Shot("restarted");
    EXPECT_TRUE(hero.Hero()->rootModel->IsActive());
    ExpectHeroInControl();
}

INSTANTIATE_TEST_SUITE_P(PlayAirfield, Machine,
                         testing::Values(VehicleList::Helicopter, VehicleList::Plane, VehicleList::Jet,
                                         VehicleList::WalkerMech),
                         NameOf);

/// The thumbs' panels of the flyers: the helicopter climbs, flies, comes down and is left by touch alone.
TEST_F(PlayAirfield, TheHelicopterIsFlownByTouch) {
    // A second pilot does all the boarding and steering here; the fixture's own one stays idle.
    HeroPilot thumbs(*this, HeroPilot::Device::Touch);
    ASSERT_NO_FATAL_FAILURE(Board(VehicleList::Helicopter, thumbs));
    EXPECT_EQ(HUDManager::currentControlType.Value(), ControlsType::Copter);

    // Holds one finger on a named widget until the condition is met or the limit passes, and lifts
    // it either way.
    const auto holdWidget = [&](const std::string& name, const std::function<bool()>& until, float limit) {
        constexpr int Finger = 7;
        FingerDown(Finger, PointOf(name));
        const bool met = PassUntil(until, limit);
        FingerUp(Finger, PointOf(name));
        return met;
    };
    ASSERT_TRUE(holdWidget(
        "Climb", [&] { return Height() > 12; }, 20));
    // The stick stays pushed until it is steered again, so it has to be centred before the
    // descent.
    thumbs.Steer(Vec2::Up);
    EXPECT_TRUE(PassUntil([&] { return Travelled() > 60; }, 20));
    thumbs.Steer({});
    Shot("flying");
    // The end of the descent is taken from the controller's own report of being grounded and not
    // from a height, as the ground here may differ from that at the start.
    EXPECT_TRUE(holdWidget(
        "Descend", [&] { return vehicle->Controller().As<HelicopterController>()->IsGrounded(); }, 30));
    Pass(1);
    Tap("GetOutButton");
    ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 10));
    EXPECT_EQ(HUDManager::currentControlType.Value(), ControlsType::Character);
    EXPECT_EQ(Kr::Scripts::GlobalVariables::blockInput, 0);
}

TEST_F(PlayAirfield, ThePlaneTakesOffByTouch) {
    HeroPilot thumbs(*this, HeroPilot::Device::Touch);
    ASSERT_NO_FATAL_FAILURE(Board(VehicleList::Plane, thumbs));
    EXPECT_EQ(HUDManager::currentControlType.Value(), ControlsType::Aircraft);

    // The throttle lever is pushed all the way, and the stick pulled back once she is fast enough.
    const Vec2 lever = PointOf("Throttle");
    // The lever is left where the drag ends, so the plane goes on gathering speed with no finger
    // on it.
    Drag(lever, lever + Vec2(Screen::Size().x * 0.3f, 0));
    ASSERT_TRUE(PassUntil([&] { return Speed() > 18; }, 20));
    const bool airborne = PassUntil(
        [&] {
            const float pitch = std::asin(vehicle->Object().Forward().y) * Math::RadToDeg;
            // Holds the nose between 13 and 17 degrees: at 10 the stick is pulled, at 15 centred,
            // at 20 pushed.
            thumbs.Steer({0, pitch < 13 ? 1.0f : pitch > 17 ? -1.0f : 0.0f});
            return Height() > 6;
        },
        20);
    // Centred before the result is checked, and whether or not it got off the ground.
    thumbs.Steer({});
    EXPECT_TRUE(airborne);
    Shot("airborne");
}

TEST_F(PlayAirfield, TheWalkerIsWalkedTurnedAndFiredByTouch) {
    HeroPilot thumbs(*this, HeroPilot::Device::Touch);
    ASSERT_NO_FATAL_FAILURE(Board(VehicleList::WalkerMech, thumbs));
    EXPECT_EQ(HUDManager::currentControlType.Value(), ControlsType::Mech);

    thumbs.Steer(Vec2::Up);
    EXPECT_TRUE(PassUntil([&] { return Travelled() > 15; }, 20));
    const float heading = Yaw();
    thumbs.Steer(Vec2::Right);
    // A turn to either side counts, since the absolute difference is taken; the heading was noted
    // after the walk, so any drift on the way is left out.
    EXPECT_TRUE(PassUntil([&] { return std::abs(Math::DeltaAngle(heading, Yaw())) > 45; }, 20));
    thumbs.Steer({});

    const auto guns = vehicle->Object().GetComponentsInChildren<Game::Weapons::RangedWeapon>();
    ASSERT_GE(guns.size(), 2u);
    // Shared with the handlers for the same reason as in ExpectEveryGunToFire: they outlive this
    // scope on the guns.
    const auto fired = std::make_shared<OrderedSet<Ref<Game::Weapons::Weapon>>>();
    for (const auto& gun : guns) {
        gun->PerformAttackEvent.Add(gun, [fired](Ref<Game::Weapons::Weapon> weapon) { fired->insert(weapon); });
    }
    // Two different fingers, so that both fire buttons are down at once and each gun gets its
    // trigger.
    FingerDown(8, PointOf("Fire"));
    FingerDown(9, PointOf("Fire2"));
    Pass(0.5f);
    Shot("firing");
    FingerUp(9, {});
    FingerUp(8, {});
    Pass(1);
    EXPECT_EQ(fired->size(), guns.size());

    Tap("GetOutButton");
    ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 10));
    EXPECT_EQ(HUDManager::currentControlType.Value(), ControlsType::Character);
}

}  // namespace
