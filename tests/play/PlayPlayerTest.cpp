/*
 * Plays the hero through scenes of the running game and checks what becomes of him: moving,
 * falling, dying, swimming, boarding vehicles, kicking, and what he keeps from one run to the
 * next. A test starts a scene, sets up hero and vehicle, presses controls through a pilot, and
 * lets play pass before it reads the live state again. The shared fixture holds that pilot and the
 * helpers; the fixtures derived from it add a parameter, such as the device or the way to die. The
 * helpers need a hero in a running scene, so the scene has to be started first.
 */
#include <fmt/format.h>

#include "content/city/Places.h"
#include "content/hero/HeroStats.h"
#include "content/hero/PlainBodyScene.h"
#include "content/hero/Powers.h"
#include "content/npc/Characters.h"
#include "content/people/Cast.h"
#include "content/vehicles/Vehicles.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedRenderer.h"
#include "game/city/props/PdoConfiguration.h"
#include "game/city/props/PseudoDynamicObject.h"
#include "game/controls/schemes/KrInputSchemeBase.h"
#include "game/economy/abilities/GameItemAbility.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/settings/PanelSetting.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/player/abilities/PlayerAbilityManager.h"
#include "game/player/appearance/CharacterEquipController.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/LevelManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/framework/Kr_MainMenuManager.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "packages/events/Bus.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/virtual_camera/Brain.h"
#include "packages/virtual_camera/VirtualCamera.h"
#include "pilot/DrivingPilot.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Spots.h"
#include "play/support/Steps.h"

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using namespace Content;
using namespace Game::Character;
using Game::Vehicle::DrivableVehicle;
using Kr::Scripts::DummyRagdoll;
using Tools::HeroPilot;
using Control = HeroPilot::Control;
using State = Kr::Scripts::KrCharacter::CharacterState;

class PlayPlayer : public Testing::PlayTest {
protected:
    // Read afresh on every call, so it can stand in a condition that PassUntil asks again and
    // again.
    static State HeroState() { return HeroPilot::Hero()->currentState; }
    static Vec3 Here() { return HeroPilot::Position(); }

    // Compares two places a second apart and drops the height, so metres moved read directly as
    // metres per second: from (0, 0, 0) to (3, 1, 4) gives 5. It is the straight distance, so a
    // curved path reads slower than he ran. The call itself uses up a second of play, in which the
    // controls stay as they were.
    float SpeedOverASecond() {
        const Vec3 start = Here();
        Pass(1);
        return (Here() - start).Flat().Length();
    }

    /// Follows a flight to its end and gives its greatest height.
    float FlyAndLand() {
        // Starts from the present height, so a flight that only goes down gives the height at the
        // call.
        float top = Here().y;
        // The press of a jump may not have lifted him yet. Without this wait he could still count
        // as on his feet, and the next wait would end before the flight began.
        EXPECT_TRUE(PassUntil([] { return HeroState() == State::JumpingFalling; }, 3));
        // The condition also does the measuring: each time it is asked it raises `top` if he is
        // higher than before.
        EXPECT_TRUE(PassUntil([&] {
            top = std::max(top, Here().y);
            return HeroPilot::IsOnHisFeet();
        }));
        return top;
    }

    /// On the empty runway, with the hero where `offset` says, facing the car.
    Ref<DrivableVehicle> StandByACar(Vec3 offset,
                                     Game::Vehicle::VehicleList model = Game::Vehicle::VehicleList::Sedan) {
        // The offset is in the runway's axes, with the car at its origin and facing along the
        // runway. So {-4, 0, 0} puts him 4 m to the car's left and {0, 0, 9} puts him 9 m in front
        // of its nose. An offset of zero would leave no direction for him to face.
        const Pose runway = Spots::Runway();
        const Vec3 spot = runway.Position + runway.Rotation * Vec3(0, 0, 30);
        hero.Place(spot + runway.Rotation * offset, (runway.Rotation * -offset).Yaw());
        const auto car =
            Game::GlobalComponent::PoolManager::Instance()->GetFromPool(Vehicles::Prefab(model), spot, runway.Rotation);
        // The car has half a second in the world before the caller gets it, and what a test
        // measures starts after that.
        Pass(0.5f);
        return car;
    }

    // The common end of the vehicle tests: car, interactions manager and skeleton must all agree
    // that he is out. It takes over two seconds and walks him away from where he stood, so a test
    // that cares about his exact place has to read it before.
    void ExpectFreeOf(const DrivableVehicle& car) {
        EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet));
        // The car holds a block of its own until its door has shut.
        Pass(2);
        EXPECT_EQ(car.BlockInteractVehicle(), 0);
        EXPECT_FALSE(car.Controller());
        EXPECT_FALSE(PlayerInteractionsManager::Instance()->inVehicle);
        // The seat does not keep his hips.
        EXPECT_TRUE(HeroPilot::Hero()->GetHips()->IsUnder(HeroPilot::Hero()->Object()));
        // The goal lies on the line from the car through him, 4 m further out: standing 3 m to its
        // right, he walks to 7 m. A seat that still held him, or controls that stayed with the
        // car, would show here, as a walk that gets stuck throws.
        hero.WalkTo(Here() + (Here() - car.Object().Position()).Flat().Normalized() * 4);
    }

    /// From the roof of a home, towards its forecourt.
    void WalkOffARoof() {
        // A ray from 80 m above the door straight down finds the topmost scenery there. Under 4 m
        // it would be no roof to fall from, and the helper stops. An ASSERT leaves only this
        // helper, not the test that called it.
        const Pose door = Spots::InsideHome();
        const auto roof = Physics::Raycast({door.Position + Vec3::Up * 80, Vec3::Down}, 80, Mask::Scenery);
        ASSERT_TRUE(roof && roof->Point.y > 4);
        hero.Place({roof->Point, door.Rotation});
        // He faces the way the door does, so pushing the stick up takes him over the edge on the
        // forecourt's side.
        hero.Steer(Vec2::Up);
        ASSERT_TRUE(PassUntil([] { return HeroState() == State::JumpingFalling; }));
        // Let go as soon as he is in the air. Callers take over in the middle of the fall, with
        // the stick at rest.
        hero.Steer({});
    }

    /// As if it had been bought and put into its first slot.
    static void Wear(Power power) { Game::Items::StuffManager::Instance()->EquipAbility(PowerItem(power), 0); }

    // The ragdoll keeps a state of its own beside HeroState: Idle while he is not knocked down,
    // Ragdoll while he lies, StandingUp while he rises.
    static DummyRagdoll::ZombieState FallState() { return HeroPilot::Hero()->ControllerWrapper()->Ragdoll()->State(); }

    // StandByACar, WalkOffARoof and ExpectFreeOf act through this pilot, also in tests that build
    // a second one for a given device.
    HeroPilot hero{*this};
};

// The body of such a test has to build its pilot from GetParam(). With the fixture's own pilot
// alone, both runs would play on the same device.
class PlayPlayerByDevice : public PlayPlayer, public testing::WithParamInterface<HeroPilot::Device> {};

TEST_P(PlayPlayerByDevice, RunsSprintsAndJumps) {
    HeroPilot player(*this, GetParam());
    StartInCity();
    ASSERT_TRUE(HeroPilot::IsOnHisFeet());
    player.Steer({});
    Shot("start");

    player.Place(Spots::Runway());
    // Both jumps are measured from this height, so the runway need not lie at zero.
    const float ground = Here().y;
    player.Steer(Vec2::Up);
    // Time to get up to speed. Measured from a standstill, the average over the second would come
    // out too low.
    Pass(0.6f);
    EXPECT_NEAR(SpeedOverASecond(), 5, 0.5f);
    Shot("run");
    player.Use(Control::Jump);
    // He is still running, with the stick held up. The peak may lie 1.2 to 2 m over the runway.
    EXPECT_NEAR(FlyAndLand() - ground, 1.6f, 0.4f);

    // The stick has not been let go, so sprint comes on top of the run. A second passes before the
    // speed is taken, for the same reason as above.
    player.Hold(Control::Sprint);
    Pass(1);
    EXPECT_NEAR(SpeedOverASecond(), 9, 0.8f);
    player.Use(Control::Jump);
    // The leap has to last beyond this picture, since FlyAndLand waits to find him in the air. It
    // also counts the height only from here on, so he must be over 4 m up at this moment or later.
    Pass(0.6f);
    Shot("leap");
    EXPECT_GT(FlyAndLand() - ground, 4);

    player.Release(Control::Sprint);
    player.Steer({});
    // A second to come to a stop; the one measured after it may show hardly any drift.
    Pass(1);
    EXPECT_LT(SpeedOverASecond(), 0.05f);
    EXPECT_TRUE(HeroPilot::IsOnHisFeet());

    // In the world's axes, 6 m aside and 8 m on: 10 m as the crow flies, and not straight ahead of
    // him.
    const Vec3 aside = Here() + Vec3(-6, 0, 8);
    player.WalkTo(aside);
    EXPECT_LT(Vec3::Distance(Here(), aside), 1.3f);
}

// The last argument names the runs, as in Play/PlayPlayerByDevice.RunsSprintsAndJumps/Keys.
// GoogleTest wants these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Play, PlayPlayerByDevice, testing::Values(HeroPilot::Device::Keys, HeroPilot::Device::Touch),
                         [](const auto& run) { return run.param == HeroPilot::Device::Keys ? "Keys" : "Touch"; });

TEST_F(PlayPlayer, FallsFromARoofAndLands) {
    StartInCity();
    const float health = HeroPilot::Hero()->Health->Current;
    WalkOffARoof();
    Pass(0.4f);
    Shot("falling");
    // A plain hero lands hard from a roof: he is hurt and falls before he gets up.
    ASSERT_TRUE(PassUntil([] { return FallState() != DummyRagdoll::ZombieState::Idle; }));
    EXPECT_LT(HeroPilot::Hero()->Health->Current, health);
    Pass(0.6f);
    Shot("fallen");
    // The wait takes in both the lying and the getting up, hence the longer limit.
    EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 15));
    // He has to end at street level, not on something part of the way down.
    EXPECT_LT(Here().y, 0.5f);
}

// Where one container stood on another with a collider each, a hero who stepped off the top could come to stand on the
// joint halfway down the side, his face to the wall and nothing under his feet.
TEST_F(PlayPlayer, StepsOffAStackOfContainersAndFallsToTheGround) {
    StartInCity();
    // Gives the height of the topmost scenery at a point, whatever the point's own height. The ray
    // runs from 100 down to -100, so where it meets nothing the answer is its lower end, which
    // reads as a deep drop.
    const auto below = [](Vec3 point) {
        const auto hit = Physics::Raycast({point.WithY(100), Vec3::Down}, 200, Mask::Scenery);
        return hit ? hit->Point.y : -100;
    };
    // The stacks of two or more with room beside both long sides, found as a climber would, by looking.
    const Vec3 yard = Spots::Yard();
    std::vector<std::pair<Vec3, Vec3>> stacks;  // The middle of each top, and across it.
    // A grid of 241 by 241 points, half a metre apart. The height test comes first, so a point on
    // open ground costs one ray and no more.
    for (float x = -60; x <= 60; x += 0.5f) {
        for (float z = -60; z <= 60; z += 0.5f) {
            const Vec3 top = yard + Vec3(x, 0, z);
            const float height = below(top);
            // Heights are taken over the yard's ground. Under 5 m it is no stack of two, and over
            // 12 m it is taken for something else.
            if (height - yard.y < 5 || height - yard.y > 12) continue;
            // A stack may lie along either axis, so each point is tried both ways. `across` comes
            // out square to `along` and level.
            for (const Vec3 along : {Vec3::Right, Vec3::Forward}) {
                const Vec3 across = Vec3::Cross(along, Vec3::Up);
                const auto level = [&](Vec3 offset) { return std::abs(below(top + offset) - height) < 0.01f; };
                const auto open = [&](Vec3 offset) { return below(top + offset) < height - 2; };
                // Take a top 9 m long and 2.4 m wide, tried at its middle. It is level 4 m either
                // way along (under 4.5) and 1 m either way across (under 1.2), drops away at 1.8 m
                // on both sides, and has ended by 5.5 m along. A metre further along, the 4 m test
                // would miss the end and the point would be passed over.
                if (level(along * 4) && level(along * -4) && level(across * 1) && level(across * -1) &&
                    open(across * 1.8f) && open(across * -1.8f) && !level(along * 5.5f) &&
                    std::ranges::none_of(stacks,
                                         [&](const auto& stack) { return Vec3::Distance(stack.first, top) < 12; })) {
                    // Several neighbouring points of one top can pass, and the first found stands
                    // for it: later ones within 12 m are turned down by the test above.
                    stacks.push_back({top.WithY(height), across});
                }
            }
        }
    }
    // Without this the loop below could run over an empty list and the test would pass having
    // tried nothing.
    ASSERT_GE(stacks.size(), 3u);
    for (const auto& stack : stacks) {
        const Vec3 top = stack.first, across = stack.second;
        for (const float side : {-1.0f, 1.0f}) {
            for (const float along : {-3.0f, 0.0f, 3.0f}) {
                // Three stacks make 18 falls or more, and a fall can hurt him. Starting each with
                // full health keeps the harm of one from adding to the next.
                HeroPilot::Hero()->Health->Set(HeroPilot::Hero()->Health->Max);
                // The second cross product turns `across` back into the long axis: Up with Forward
                // gives Right. So he starts at the middle of the top or 3 m to either end of it,
                // facing the side he is to step off.
                const Vec3 from = top + Vec3::Cross(Vec3::Up, across) * along;
                hero.Place(from, (across * side).Yaw());
                Pass(1);
                hero.Steer(Vec2::Up);
                ASSERT_TRUE(PassUntil([] { return HeroState() == State::JumpingFalling; }, 3));
                hero.Steer({});
                // Being on his feet is not enough, as he could still be so on the top. He must
                // also have come down by more than a metre.
                ASSERT_TRUE(PassUntil([&] { return HeroPilot::IsOnHisFeet() && Here().y < top.y - 1; }, 15));
                Pass(1);
                // Measured against the scenery right under him, not against the yard, so standing
                // on some low thing beside the stack is fine. Held on a joint 2.5 m up the side,
                // he would read about 2.5 here.
                EXPECT_LT(Here().y - below(Here()), 0.3f)
                    << "off the stack at " << top.x << ", " << top.z << " on side " << side << ", " << along
                    << " m along, he stands " << Here().y - below(Here()) << " m above the ground";
            }
        }
    }
    Shot("landed");
}

TEST_F(PlayPlayer, AFatalFallKeepsHimDownUntilHeRestarts) {
    StartInCity();
    // So little health that the fall from the roof is sure to be his last.
    HeroPilot::Hero()->Health->Set(5);
    WalkOffARoof();
    ASSERT_TRUE(PassUntil([] { return HeroPilot::Hero()->IsDead(); }));
    // The world slows to half its speed for a second of real time.
    EXPECT_EQ(Time::Scale(), 0.5f);
    // Taken at the moment his death is seen, and by the real clock: the game's own time runs at
    // half pace here and would count the second as half of one.
    const double slowSince = Time::RealNow();
    ASSERT_TRUE(PassUntil([] { return Time::Scale() == 1; }, 3));
    EXPECT_NEAR(Time::RealNow() - slowSince, 1, 0.05);
    Pass(1);
    Shot("dead");
    // Over a second after the slow motion began he must still lie there, so the return to full
    // speed does not by itself bring him back.
    EXPECT_EQ(FallState(), DummyRagdoll::ZombieState::Ragdoll);
    // Nothing is pressed for it: the restart comes by itself.
    EXPECT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }));
}

/// A way to die, from the start of the city to the moment that he is dead.
struct Death {
    std::string Name;
    // The word `class` declares the fixture here, before its definition. Each needs the other: the
    // fixture takes Death as its parameter, and a Death acts on the fixture.
    std::function<void(class PlayPlayerDies&)> Kill;
    // Set for the drowning alone. It adds the check that the body has sunk under the surface.
    bool InWater = false;
};

// GoogleTest finds this by the type's namespace and uses it wherever it prints the parameter.
// Without it a failure would show the bytes of the struct.
void PrintTo(const Death& death, std::ostream* out) {
    *out << death.Name;
}

// The ways to die are lambdas outside the class, so what they need of the protected helpers and
// the pilot is made public here.
class PlayPlayerDies : public PlayPlayer, public testing::WithParamInterface<Death> {
public:
    using PlayPlayer::StandByACar;
    using PlayPlayer::WalkOffARoof;
    HeroPilot& Hero() { return hero; }

protected:
    /// What keeps the fallen body out of the picture: its head or hips beyond the edges, a wall in the way, or a
    /// view from under the level of the body. Empty while the camera shows him.
    static std::string WhyUnseen() {
        const Camera& camera = *Camera::Main();
        // The bones are those of the ragdoll's own figure, not of the hero's object, which may be
        // switched off while he lies.
        Animator& body = *HeroPilot::Hero()->ControllerWrapper()->Ragdoll()->dummy;
        const Vec3 eye = camera.Object().Position();
        for (const auto& [bone, name] : {std::pair{HumanBone::Head, "head"}, {HumanBone::Hips, "hips"}}) {
            // In the viewport x and y run from 0 to 1 across the picture and z is the distance
            // ahead. The test of z matters because a point behind the camera can still get an x
            // and y inside the picture. A head at (0.5, 1.08, 6) gives "his head at (0.50, 1.08)
            // of the picture, 6.0 m ahead".
            const Vec3 seen = camera.WorldToViewport(body.Bone(bone)->Position());
            if (seen.z < camera.NearPlane || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1)
                return fmt::format("his {} at ({:.2f}, {:.2f}) of the picture, {:.1f} m ahead", name, seen.x, seen.y,
                                   seen.z);
        }
        const Vec3 hips = body.Bone(HumanBone::Hips)->Position();
        // Inside the edges but too far off to be made out counts as unseen too.
        if (Vec3::Distance(eye, hips) > 12) return fmt::format("{:.1f} m away", Vec3::Distance(eye, hips));
        if (eye.y < hips.y + 1) return fmt::format("looking from {:.1f} m over his hips", eye.y - hips.y);
        // The line runs from the eye to the hips alone; a wall in front of his head only does not
        // count. Triggers block no sight and are passed over.
        if (const auto wall = Physics::Linecast(eye, hips, Mask::SightBlockers, Triggers::Ignore))
            return "hidden by " + wall->Object->Name();
        return {};
    }
};

// Whatever kills him, the death plays out in slow motion: he goes down within a second of game time and lies there,
// or sinks if he drowned, and the camera that watches him keeps the body in the picture from above until he
// restarts. A car throws the body some 20 m, beyond where he stood.
TEST_P(PlayPlayerDies, AndLiesWhereTheCameraThatWatchesHimShowsHim) {
    StartInCity();
    GetParam().Kill(*this);
    ASSERT_TRUE(PassUntil([] { return HeroPilot::Hero()->IsDead(); }, 10));
    const auto body = HeroPilot::Hero()->ControllerWrapper()->Ragdoll()->dummy;
    const auto height = [&](HumanBone bone) { return body->Bone(bone)->Position().y; };
    // The picture is judged only from 0.4 s after his death on, so the camera has that long to
    // take over.
    Pass(0.4f);
    Shot("falling");
    std::string unseen;
    // Stops at the first frame that loses him, so the message tells what was wrong at that moment
    // and a later good frame cannot hide it.
    for (int frame = 0; frame < 120 && unseen.empty(); ++frame) {
        PassFrames();
        unseen = WhyUnseen();
    }
    EXPECT_EQ(unseen, "");
    // The play camera might happen to show him as well, so the live one is checked by the name of
    // its object.
    EXPECT_EQ(Camera::Main()->Object().GetComponent<VirtualCameras::Brain>()->LiveCamera()->Object().Name(), "Fallen");
    // Head and hips at nearly one height mean that he lies; upright, they would be further apart
    // than this.
    EXPECT_LT(std::abs(height(HumanBone::Head) - height(HumanBone::Hips)), 0.35f);
    if (GetParam().InWater) EXPECT_LT(height(HumanBone::Hips), CityPlan::SeaLevel);
    Shot("fallen");
    // He has to be dead still after all those frames. Otherwise the wait below could be met by a
    // restart that came too early.
    ASSERT_TRUE(HeroPilot::Hero()->IsDead());
    EXPECT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 10));
}

// Each Death brings its own setting and leaves the rest to the shared test, which allows 10 s for
// him to die. Its name becomes the end of the test's name, so it has to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Play, PlayPlayerDies,
                         testing::Values(Death{"Blows",
                                               [](PlayPlayerDies& test) {
                                                   test.Hero().Place(Spots::Yard());
                                                   test.Pass(1);
                                                   Testing::KillHero();
                                               }},
                                         Death{"AFallFromARoof",
                                               [](PlayPlayerDies& test) {
                                                   HeroPilot::Hero()->Health->Set(5);
                                                   test.WalkOffARoof();
                                               }},
                                         Death{"ACar",
                                               [](PlayPlayerDies& test) {
                                                   // The car stands 9 m off with its nose towards him.
                                                   // At 14 m/s it reaches him in about 0.65 s, well
                                                   // inside the 3 s allowed.
                                                   const auto car = test.StandByACar({0, 0, 9});
                                                   HeroPilot::Hero()->Health->Set(5);
                                                   test.PassUntil(
                                                       [&] {
                                                           // Set anew each time the condition is asked, as
                                                           // nobody drives the car and it would otherwise slow
                                                           // down on the way.
                                                           car->MainRigidbody()->SetVelocity(car->Object().Forward() *
                                                                                             14);
                                                           return HeroPilot::Hero()->IsDead();
                                                       },
                                                       3);
                                               }},
                                         Death{"ABlast",
                                               [](PlayPlayerDies& test) {
                                                   const auto car = test.StandByACar({2.5f, 0, 0});
                                                   HeroPilot::Hero()->Health->Set(5);
                                                   // The hit is dealt to the car, not to him. He stands
                                                   // 2.5 m beside it and has to die of what its
                                                   // explosion does to him.
                                                   car->VehStatus()->OnHit(CharacterController::DamageType::Explosion,
                                                                           nullptr, 1e5f, {}, {});
                                               }},
                                         Death{"Drowning",
                                               [](PlayPlayerDies& test) {
                                                   test.Hero().Place(Spots::DeepWater());
                                                   // With no stamina left to swim on and hardly any
                                                   // health, the drowning fits into the time the test
                                                   // allows.
                                                   HeroPilot::Hero()->stats.stamina.Current = 0;
                                                   HeroPilot::Hero()->Health->Set(5);
                                               },
                                               true}),
                         [](const auto& death) { return death.param.Name; });

TEST_F(PlayPlayer, LandsOnTheVeryEdgeOfALedge) {
    StartInCity();
    const Vec3 corner = Spots::Yard();
    // The box is 4 m wide around a middle 2 m aside, so its near face is flush with `corner` and
    // its top is 2 m up.
    AddSolidBox(SceneObject::Create("Ledge"), "Box", Layer::Furniture, corner + Vec3(2, 1, 0), {4, 2, 4});
    // His middle comes down 0.22 m outside the edge, from 3 m over the top, so only part of him
    // meets the ledge.
    hero.Place(corner + Vec3(-0.22f, 5, 0));
    // The height is of no interest here. The waits inside are the test: they fail if he hangs on
    // the edge and does not get to his feet.
    FlyAndLand();
}

TEST_F(PlayPlayer, VaultsALowWall) {
    StartInCity();
    const Pose wall = Spots::VaultWall();
    const Vec3 across = wall.Rotation * Vec3::Forward;
    hero.Place({wall.Position - across * 3, wall.Rotation});
    hero.Steer(Vec2::Up);
    // Jump becomes a vault only once he is near enough for it to be offered. Pressed sooner, it
    // would be a plain jump before the wall.
    ASSERT_TRUE(PassUntil([] { return static_cast<bool>(HeroPilot::Hero()->VaultEventReady()); }, 3));
    hero.Use(Control::Jump);
    // His collision has to be off right from the press, or the wall he goes over would stop him.
    EXPECT_FALSE(HeroPilot::Hero()->ControllerWrapper()->CollisionEnabled());
    Pass(0.2f);
    Shot("vault");
    // The dot product gives how far he is past the wall along his way: -3 where he started, 0 at
    // the wall, 2 well behind it.
    ASSERT_TRUE(PassUntil([&] { return Vec3::Dot(Here() - wall.Position, across) > 2; }, 4));
    hero.Steer({});
    EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 3));
    EXPECT_NEAR(Here().y, wall.Position.y, 0.2f);
}

TEST_F(PlayPlayer, SwimsAndWalksOutUpASlipway) {
    StartInCity();
    const Pose top = Spots::Slipway();
    hero.Place(top);
    hero.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([] { return HeroState() == State::Swimming; }));
    Pass(1);
    EXPECT_GT(SpeedOverASecond(), 1);
    Shot("swim");
    hero.Steer({});
    // One walk covers both ways of moving: he swims back to the slipway and has to change to
    // walking as it rises.
    hero.WalkTo(top.Position);
    EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 3));

    // A leap from the quay ends in a swim too.
    hero.Place(Spots::PierEnd());
    hero.Steer(Vec2::Up);
    hero.Use(Control::Jump);
    ASSERT_TRUE(PassUntil([] { return HeroState() == State::Swimming; }));
    // The state could flicker as he dives in. After two seconds he must still be swimming and have
    // settled at his level under the surface.
    Pass(2);
    EXPECT_EQ(HeroState(), State::Swimming);
    EXPECT_NEAR(Here().y, CityPlan::SeaLevel - 1.6f, 0.3f);
}

TEST_P(PlayPlayerByDevice, EntersACarFromEachSideAndStepsOut) {
    HeroPilot player(*this, GetParam());
    StartInCity();
    const auto car = StandByACar({-5, 0, 0});
    // One car serves both sides, so the second round also shows that leaving it the first time
    // left it fit to be entered again.
    for (const float side : {-1.0f, 1.0f}) {
        // For side -1 he stands 5 m to the car's left, turned 90 degrees more than the car, which
        // faces him towards it; for side 1 both signs change.
        player.Place(car->Object().PointToWorld({5 * side, 0, 0}), car->Object().Euler().y - 90 * side);
        player.Enter(car);
        Pass(0.7f);
        Shot(side < 0 ? "from-left" : "from-right");
        // While seated he hangs under the car's object and moves with it, so his place must be
        // that of the driver's position.
        EXPECT_EQ(HeroPilot::Hero()->Object().Parent(), car->Object());
        EXPECT_LT(Vec3::Distance(Here(), car->VehiclePoints.DriverPosition->Position()), 0.2f);
        player.Leave();
        Shot("out");
        ExpectFreeOf(*car);
    }
}

TEST_F(PlayPlayer, JumpsOutAtSpeed) {
    StartInCity();
    const auto car = StandByACar({-4, 0, 0});
    hero.Enter(car);
    hero.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([&] { return car->MainRigidbody()->Velocity().Length() > 17; }));
    hero.Steer({});
    hero.Use(Control::Leave);
    Pass(0.4f);
    Shot("leap");
    // The car rolls on without him, which shows that he left it moving and did not first wait for
    // it to stop.
    EXPECT_GT(car->MainRigidbody()->Velocity().Length(), 5);
    ExpectFreeOf(*car);
}

// The walk step's time limit is of play: in slow motion he has the whole of it, and while a window holds the game the
// walk still ends, saying so, after a bounded number of frames.
TEST_F(PlayPlayer, AWalkIsGivenItsTimeInPlayEvenInSlowMotion) {
    HeroPilot hero(*this);
    StartInCity();
    // Across the square, clear of the monument in its middle.
    hero.Place(Spots::Square() + Vec3(10, 0, 8), 180);
    const Vec3 goal = Here() + Vec3(0, 0, -12);
    // He runs the 12 m in under 3 s of play, which takes 12 s of frames at a quarter of the pace.
    Time::SetScale(0.25f);
    const double since = Time::RealNow();
    // The last argument is the limit in seconds, which a limit counted in real time would overrun.
    // The check after it makes sure that the walk really did take that long by the real clock.
    EXPECT_NO_THROW(hero.WalkTo(goal, 0.6f, 4));
    EXPECT_GT(Time::RealNow() - since, 10);
    // Back to full pace before the game is held, so the second half tests the hold alone.
    Time::SetScale(1);

    Time::SetHeld(true);
    try {
        // Held, no play passes, so the limit of 2 s can never be reached. The walk has to give up
        // by itself and throw.
        hero.WalkTo(goal + Vec3(0, 0, 12), 0.6f, 2);
        ADD_FAILURE() << "he walked while the game was held";
    } catch (const std::runtime_error& stuck) {
        // The text is checked as well, since another failure of the walk could throw the same
        // type.
        EXPECT_NE(std::string(stuck.what()).find("after 0.0 s of play"), std::string::npos) << stuck.what();
    }
    Time::SetHeld(false);
}

TEST_F(PlayPlayer, TheStickCancelsTheWalkToACar) {
    StartInCity();
    const auto car = StandByACar({0, 0, -4});
    hero.Use(Control::Enter);
    ASSERT_TRUE(HeroPilot::Hero()->IsMoveToCar());
    // Down on the stick while he is on his way by himself. The 0.2 s is long enough for the walk
    // to notice and too short to take him far.
    hero.Steer(-Vec2::Up);
    Pass(0.2f);
    hero.Steer({});
    ExpectFreeOf(*car);

    // From behind, his way to the door leads round the car.
    hero.Enter(car);
}

TEST_F(PlayPlayer, AThumbThatLetsGoOfTheStickOnTheRunMarkLeavesHimRunningTillTheNextTouch) {
    StartInCity();
    // The mark and the stick belong to the touch controls, which a tap brings up; the next check
    // makes sure of it.
    TapAt(Screen::Size() / 2);  // To the touch controls.
    Pass(0.5f);
    ASSERT_TRUE(Engine::Input::IsMobile());
    // True while the run goes on with no finger on the stick.
    const auto runs = [] { return HeroPilot::Hero()->InputScheme()->OverrideInput(); };
    // The mark is there only after the stick has been touched, so its place can be looked up only
    // once the finger is down.
    EXPECT_FALSE(FindWidget("AutoRun"));

    constexpr int Thumb = 12;
    const Vec2 stick = PointOf("Stick");
    FingerDown(Thumb, stick);
    Pass(0.2f);
    ASSERT_TRUE(FindWidget("AutoRun"));
    const Vec2 mark = PointOf("AutoRun");
    // The thumb slides over in ten steps of a frame each, as a real one would, and ends exactly on
    // the mark.
    for (int step = 1; step <= 10; ++step) {
        FingerMove(Thumb, Vec2::Lerp(stick, mark, static_cast<float>(step) / 10));
        PassFrames();
    }
    Pass(0.2f);
    Shot("thumb on the run mark");
    // Lifting it on the mark is what sets the run going; lifted over the stick, as further down,
    // it sets nothing.
    FingerUp(Thumb, mark);
    PassFrames(2);
    EXPECT_TRUE(runs());
    const Vec3 from = Here();
    Pass(1.5f);
    Shot("running on");
    EXPECT_GT(Vec3::Distance(from, Here()), 3);

    // The next touch of the stick takes the run back, and letting go elsewhere puts the mark away.
    FingerDown(Thumb, stick);
    // The touch alone ends the run, before the finger moves or lifts.
    PassFrames(2);
    EXPECT_FALSE(runs());
    FingerUp(Thumb, stick);
    PassFrames(2);
    EXPECT_FALSE(runs());
    EXPECT_FALSE(FindWidget("AutoRun"));
}

TEST_F(PlayPlayer, AWalkToACarThatIsTakenAwayEndsOnFoot) {
    StartInCity();
    const auto car = StandByACar({0, 0, -4});
    hero.Use(Control::Enter);
    ASSERT_TRUE(HeroPilot::Hero()->IsMoveToCar());
    // The walk holds a block on the car from its first moment. ExpectFreeOf finds none at the end,
    // so giving up the walk has to take it back.
    EXPECT_EQ(car->BlockInteractVehicle(), 1);
    Pass(0.2f);
    // The car still exists and is only out of reach, 30 m further on, so the walk has to end by
    // itself with no word that the car is gone.
    car->MainRigidbody()->SetPosition(car->Object().PointToWorld({0, 0, 30}));
    ExpectFreeOf(*car);
}

TEST_F(PlayPlayer, AMassacreThatBeginsOnHisWayToACarEndsTheWalkOnFoot) {
    StartInCity();
    const auto car = StandByACar({0, 0, -4});
    hero.Use(Control::Enter);
    ASSERT_TRUE(HeroPilot::Hero()->IsMoveToCar());
    // A reference to the game's own flag, so writing it starts and ends a massacre for everyone
    // who reads it. It goes back to false before he is to enter the car again.
    auto& massacre = Game::GlobalComponent::Qwest::GameEventManager::Instance()->MassacreTaskActive;
    massacre = true;
    ExpectFreeOf(*car);
    // Boarding can hide his figure, so being out of the car is not enough: he has to be visible as
    // well.
    EXPECT_TRUE(HeroPilot::Hero()->rootModel->IsActive());
    massacre = false;
    hero.Enter(car);
}

TEST_F(PlayPlayer, AMassacreAtATankLeavesHimOutsideAndSeen) {
    StartInCity();
    const auto tank = StandByACar({-4, 0, 0}, Game::Vehicle::VehicleList::Tank);
    // The place to stand comes from the tank's own entry point: 1.5 m further out from its middle,
    // facing back towards it.
    const Vec3 door = tank->VehiclePoints.EnterFromPositions.at(0)->Position();
    const Vec3 out = (door - tank->Object().Position()).Flat().Normalized();
    hero.Place(door + out * 1.5f, (-out).Yaw());
    const auto interactions = PlayerInteractionsManager::Instance();
    // Waits until the game itself offers this tank, so that the press below is one a player could
    // make.
    ASSERT_TRUE(PassUntil(
        [&] { return interactions->LastDrivableVehicle() == tank && interactions->GetInVehicleButton()->IsActive(); },
        3));
    // The button goes within a tenth of a second of the massacre's start; a press in that moment still counts.
    auto& massacre = Game::GlobalComponent::Qwest::GameEventManager::Instance()->MassacreTaskActive;
    massacre = true;
    // Called with no frame between it and the flag, so the button has had no chance to go. The
    // figure is checked before the next frame too.
    interactions->GetIntoVehicle();
    EXPECT_TRUE(HeroPilot::Hero()->rootModel->IsActive());
    ExpectFreeOf(*tank);
    massacre = false;
    hero.Enter(tank);
}

TEST_F(PlayPlayer, ATeleportDuringAnEntryWaitsForIt) {
    StartInCity();
    const auto car = StandByACar({-2.5f, 0, 0});
    hero.Use(Control::Enter);
    // He counts as in the vehicle before the entry is over, so what follows comes while he is
    // still boarding.
    ASSERT_TRUE(PassUntil([] { return PlayerInteractionsManager::Instance()->inVehicle; }));
    const Vec3 goal = Spots::Yard();
    hero.Place(goal);
    // Placing him does not take effect at once here. He first finishes the entry, then has to turn
    // up within a metre of the goal and be free of the car.
    EXPECT_TRUE(PassUntil([&] { return Vec3::Distance(Here(), goal) < 1; }));
    ExpectFreeOf(*car);
}

// A restart called while he walks to a car puts him at home on foot; the boarding must not seat him in that car.
TEST_F(PlayPlayer, ARestartDuringAnEntryLeavesHimOnFoot) {
    StartInCity();
    const auto car = StandByACar({-2.5f, 0, 0});
    hero.Use(Control::Enter);
    ASSERT_TRUE(PassUntil([] { return PlayerInteractionsManager::Instance()->inVehicle; }));
    FindInScenes<Kr::Scripts::Kr_MainMenuManager>()->RestartClick();
    // On his feet alone would not do, as he may be so before the restart has moved him. The
    // transition must be over as well.
    ASSERT_TRUE(PassUntil([] { return !Kr::Scripts::PanelSetting::Transition && HeroPilot::IsOnHisFeet(); }, 10));
    // Gives a boarding that went on behind the restart time to show itself before the checks.
    Pass(3);
    EXPECT_FALSE(HeroPilot::Hero()->Object().IsUnder(car->Object()));
    EXPECT_NE(HeroPilot::Hero()->currentState, Kr::Scripts::KrCharacter::CharacterState::Driving);
    EXPECT_TRUE(HeroPilot::IsOnHisFeet());
}

// What takes him out of a vehicle at once while he settles into its seat.
enum class Interruption { MissionFailed, Restart };

// Runs the same seating once for each of the two interruptions.
class PlayPlayerSeated : public PlayPlayer, public testing::WithParamInterface<Interruption> {};

// A failed mission or a restart may come while he settles into a seat. His hips must come out with him: left in the
// jet's rider skeleton, the next motorbike seat would pull him across the town to reach them.
TEST_P(PlayPlayerSeated, AnInterruptedSeatingLeavesHimWhole) {
    StartInCity();
    const auto jet = StandByACar({-4, 0, 0}, Game::Vehicle::VehicleList::Jet);
    hero.Use(Control::Enter);
    // The moment wanted is a short one: he counts as driving already, while the settling into the
    // seat has not ended.
    ASSERT_TRUE(
        PassUntil([] { return HeroPilot::Hero()->ControllerWrapper()->tweakStart && HeroState() == State::Driving; }));
    const auto menu = FindInScenes<Kr::Scripts::Kr_MainMenuManager>();
    if (GetParam() == Interruption::MissionFailed) {
        menu->MissionFail();
        // The banner has to be seen first. The wait below asks for it to be gone, and would be met
        // before it had even come up.
        ASSERT_TRUE(PassUntil([] { return Sees("MISSION FAILED"); }, 3));
    } else {
        menu->RestartClick();
    }
    ASSERT_TRUE(PassUntil(
        [] { return !Sees("MISSION FAILED") && !Kr::Scripts::PanelSetting::Transition && HeroPilot::IsOnHisFeet(); },
        15));
    // Longer than the settling would have lasted.
    Pass(4);
    EXPECT_TRUE(HeroPilot::Hero()->GetHips()->IsUnder(HeroPilot::Hero()->Object()));
    // The jet lets go of him, and of the camera.
    EXPECT_FALSE(jet->Controller());
    // Clears the runway, as the bike is put on the very spot where the jet stood.
    Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(jet);

    const auto bike = StandByACar({-2, 0, 0}, Game::Vehicle::VehicleList::SportBike);
    hero.Enter(bike);
    Pass(3);
    Shot("on-the-bike");
    // His place and his hips are measured apart: if the skeleton had stayed elsewhere, one of the
    // two would be far from the bike.
    EXPECT_LT(Vec3::Distance(Here(), bike->Object().Position()), 2);
    EXPECT_LT(Vec3::Distance(HeroPilot::Hero()->GetHips()->Position(), bike->Object().Position()), 2);
}

INSTANTIATE_TEST_SUITE_P(Play, PlayPlayerSeated, testing::Values(Interruption::MissionFailed, Interruption::Restart),
                         [](const auto& info) {
                             return info.param == Interruption::MissionFailed ? "MissionFailed" : "Restart";
                         });

// A vehicle may go back to the pool while he sits in it: a delayed clearing comes due, or a robot car stands up.
// He is put beside it, not parked with it out of the world.
TEST_F(PlayPlayer, AVehicleTakenAwayWithHimLeavesHimBesideIt) {
    StartInCity();
    const auto jet = StandByACar({-4, 0, 0}, Game::Vehicle::VehicleList::Jet);
    // Kept before the jet goes back to the pool, after which its place says nothing about where he
    // should be.
    const Vec3 stand = jet->Object().Position();
    hero.Enter(jet);
    Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(jet);
    ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 5));
    Pass(1);
    // This asks about his parents too: still hanging under a parked vehicle, he would not be
    // active in the scene.
    EXPECT_TRUE(HeroPilot::Hero()->Object().IsActiveInScene());
    EXPECT_FALSE(HeroPilot::Hero()->Object().IsUnder(jet->Object()));
    EXPECT_LT(Vec3::Distance(Here(), stand), 8);
    EXPECT_FALSE(PlayerInteractionsManager::Instance()->inVehicle);
    hero.WalkTo(Here() + Vec3(4, 0, 0));
}

// A mech that blows up kills him and throws him out before a mission fails for his death; the failure must not take
// him out of it a second time, while he lies as a body beside it.
TEST_F(PlayPlayer, AMissionFailedAfterHisMechBlewUpLeavesHimOutOfIt) {
    StartInCity();
    const auto mech = StandByACar({-4, 0, 0}, Game::Vehicle::VehicleList::SpiderMech);
    hero.Enter(mech);
    // Without a driver's status for the blast to kill first, the wreck throws him out and kills him itself, as when
    // his armour outlasts the driver's share of the blast.
    mech->CurrentDriver = nullptr;
    mech->VehStatus()->Die();
    // Checked with no time passed: the wreck has to kill him and let him go within the call.
    ASSERT_TRUE(HeroPilot::Hero()->IsDead());
    EXPECT_FALSE(PlayerInteractionsManager::Instance()->inVehicle);
    Pass(0.1f);
    // His own object is off while the ragdoll lies in his stead. This is the state in which the
    // failed mission must find him, so the test stops if it is not reached.
    ASSERT_FALSE(HeroPilot::Hero()->Object().IsActive());
    FindInScenes<Kr::Scripts::Kr_MainMenuManager>()->MissionFail();
    ASSERT_TRUE(PassUntil([] { return Sees("MISSION FAILED"); }, 3));
    EXPECT_TRUE(PassUntil(
        [] { return !Sees("MISSION FAILED") && !Kr::Scripts::PanelSetting::Transition && HeroPilot::IsOnHisFeet(); },
        15));
}

TEST_F(PlayPlayer, ACarKnocksHimDownAndHeStandsUp) {
    StartInCity();
    const auto car = StandByACar({0, 0, 9});
    const float health = HeroPilot::Hero()->Health->Current;
    ASSERT_TRUE(PassUntil(
        [&] {
            // The push ends as soon as he falls; from there the car rolls on by itself.
            car->MainRigidbody()->SetVelocity(car->Object().Forward() * 14);
            return FallState() == DummyRagdoll::ZombieState::Ragdoll;
        },
        2));
    EXPECT_LT(HeroPilot::Hero()->Health->Current, health);
    Pass(0.6f);
    Shot("thrown");
    ASSERT_TRUE(PassUntil([] { return FallState() == DummyRagdoll::ZombieState::StandingUp; }, 15));
    Pass(0.6f);
    Shot("rising");
    ExpectFreeOf(*car);
    // The last helper has walked him off by now, so this also shows that he stands on the runway,
    // neither sunk into it nor up on the car.
    EXPECT_NEAR(Here().y, Spots::Runway().Position.y, 0.2f);
}

// The blow of a car that runs him down is its driver's, and a passer-by who sees it runs from that driver.
TEST_F(PlayPlayer, ACarThatKnocksHimDownIsItsDriversBlowBeforeThoseWhoSeeIt) {
    using namespace Game::Enemy;
    StartInCity();
    const auto car = StandByACar({0, 0, 9});
    // A driver has to sit in the car, as the blow is to be put down to somebody.
    car->SetAllowDummyDriver(true);
    car->InitDummyDriver();
    ASSERT_TRUE(car->CurrentDriver);
    // Clear of the car's way, a little further along it, as the car shoves him some way before he falls.
    const Vec3 aside = Here() + car->Object().DirectionToWorld({4, 0, 8});
    // Turned towards the hero, so that the blow happens before the passer-by's eyes.
    const auto passerby = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
        MakeCharacter(People::Cast::Pedestrians().front()), aside, Quat::FromYaw((Here() - aside).Yaw()));
    Pass(0.3f);
    // As long as nothing has happened another controller runs the passer-by. Finding the smart one
    // later is then the effect of what was seen.
    ASSERT_FALSE(passerby->CurrentController().Is<SmartHumanoidController>());

    ASSERT_TRUE(PassUntil(
        [&] {
            car->MainRigidbody()->SetVelocity(car->Object().Forward() * 14);
            return FallState() == DummyRagdoll::ZombieState::Ragdoll;
        },
        2));
    EXPECT_EQ(HeroPilot::Hero()->LastDamageType(), Game::Character::CharacterController::DamageType::Collision);
    EXPECT_EQ(HeroPilot::Hero()->LastHitOwner(), car->CurrentDriver);
    Shot("knocked down");
    EXPECT_TRUE(PassUntil(
        [&] {
            // Gives nothing until the controllers have changed, so the condition simply stays
            // false till then.
            const auto brain = passerby->CurrentController().As<SmartHumanoidController>();
            return brain && brain->CurrentActionState() == ActionState::RunOut;
        },
        3));
    Shot("fleeing");
}

TEST_F(PlayPlayer, TheSuperKickThrowsAPersonAndAProp) {
    using namespace Game::GlobalComponent;
    StartInCity();
    Wear(Power::SuperKick);
    hero.Place(Spots::Yard());
    const Vec3 ahead = Here() + Vec3(0, 0, 1.3f);
    const auto person = PoolManager::Instance()->GetFromPool(
        MakeCharacter(People::Cast::Pedestrians().front(), {.Health = 500}), ahead, Quat::FromYaw(180));
    Pass(0.3f);
    hero.Use(Control::Kick);
    Pass(0.5f);
    Shot("person");
    Pass(1);
    // The hips are there only once the person has been thrown down. They are what flies, so the
    // distance is taken from them.
    const auto hips = person->GetComponent<Game::Enemy::HumanoidStatusNPC>()->GetRagdollHips();
    ASSERT_TRUE(hips);
    EXPECT_GT(hips->Position().z - ahead.z, 5);

    // An edge of 0.8 m with its middle 0.4 m up: the crate stands on the ground at the place where
    // the person stood.
    SceneObject& crate = AddSolidBox(SceneObject::Create("Props"), "Crate", Layer::SmallDynamic,
                                     ahead + Vec3(0, 0.4f, 0), Vec3::One * 0.8f)
                             ->Object();
    // The function fills in the configuration as the component is added.
    crate.AddComponent<PseudoDynamicObject>(
        [](PseudoDynamicObject& prop) { prop.m_Config = MakeAsset<PdoConfiguration>(); });
    Pass(2);
    hero.Use(Control::Kick);
    Pass(1.5f);
    EXPECT_GT(crate.Position().z - ahead.z, 5);
}

TEST_F(PlayPlayer, TheSuperKickKeyUnderThePauseThrowsNobodyOnceItIsOver) {
    StartInCity();
    Wear(Power::SuperKick);
    hero.Place(Spots::Yard());
    const Vec3 ahead = Here() + Vec3(0, 0, 1.3f);
    const auto person = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
        MakeCharacter(People::Cast::Pedestrians().front(), {.Health = 500}), ahead, Quat::FromYaw(180));
    const auto status = person->GetComponent<Game::Enemy::HumanoidStatusNPC>();
    Pass(0.3f);
    Tap("Pause");
    Pass(0.3f);
    // Pressed while the game is paused. It must be dropped, not kept until play goes on.
    hero.Use(Control::Kick);
    Tap("Resume");
    // As long as the wait after the real kick below, so a kick that was only put off would show by
    // then.
    Pass(1.5f);
    EXPECT_FALSE(status->GetRagdollHips()) << "he stands where he stood";
    // The same kick in play does throw the person, which shows that the first one did not fail for
    // want of reach or power.
    hero.Use(Control::Kick);
    Pass(1.5f);
    ASSERT_TRUE(status->GetRagdollHips());
    EXPECT_GT(status->GetRagdollHips()->Position().z - ahead.z, 5);
}

TEST_F(PlayPlayer, FallsOffABicycleInOnePiece) {
    StartInCity();
    const auto bicycle = StandByACar({-2, 0, 0}, Game::Vehicle::VehicleList::Bicycle);
    // The wall is 3 m deep with its middle 14 m ahead, so he meets it after some 12 m, with enough
    // way to ride into it at speed.
    AddSolidBox(SceneObject::Create("Wall"), "Box", Layer::Furniture, bicycle->Object().PointToWorld({0, 1, 14}),
                {3, 2, 3});
    hero.Enter(bicycle);
    hero.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([] { return FallState() == DummyRagdoll::ZombieState::Ragdoll; }));
    hero.Steer({});
    ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet));
    Pass(1);
    // Standing whole, his hips are about a metre over his position. Were the skeleton left behind
    // at the bicycle, they would be far from there.
    EXPECT_LT(Vec3::Distance(HeroPilot::Hero()->GetHips()->Position(), Here() + Vec3::Up), 0.25f);
}

TEST_F(PlayPlayer, TheSuperKickThrowsACar) {
    StartInCity();
    Wear(Power::SuperKick);
    const auto car = StandByACar({-2, 0, 0});
    const Vec3 start = car->Object().Position();
    // Taken before the kick, which costs about 50 of it.
    const float stamina = HeroPilot::Hero()->stats.stamina.Current;
    hero.Use(Control::Kick);
    Pass(0.35f);
    Shot("kick");
    EXPECT_NEAR(HeroPilot::Hero()->stats.stamina.Current, stamina - 50, 5);
    Pass(1);
    Shot("flight");
    EXPECT_GT(Vec3::Distance(car->Object().Position(), start), 5);
}

TEST_F(PlayPlayer, DiesOnFootAndAtTheWheelAndGoesOn) {
    StartInCity();
    // Dies, waits for the restart and tries out walking and hitting. An ASSERT in it leaves the
    // lambda only, and the test goes on with what follows.
    const auto dieAndRestart = [&](const std::string& name) {
        Testing::KillHero();
        Pass(2.5f);
        Shot(name);
        ASSERT_TRUE(HeroPilot::Hero()->IsDead());
        EXPECT_EQ(FallState(), DummyRagdoll::ZombieState::Ragdoll);
        ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }));
        // He may come back at the doorstep of any of the homes, not of a certain one.
        EXPECT_TRUE(std::ranges::any_of(Spots::Homes(), [](const Places::Landmark& home) {
            return Vec3::Distance(Here(), Spots::DoorstepOf(home).Position) < 1;
        }));
        Pass(1);
        Shot(name + "-restarted");
        // Three metres to his own right, wherever he came back and whichever way he faces.
        hero.WalkTo(HeroPilot::Hero()->Object().PointToWorld({3, 0, 0}));
        hero.Hold(Control::Fire);
        Pass(0.2f);
        // With a gun or with his fists.
        EXPECT_TRUE(HeroPilot::Hero()->IsAiming() || HeroPilot::Hero()->motionAnimator->IsEventPlaying());
        hero.Release(Control::Fire);
        Pass(1);
    };
    // The first death finds him in mid-air, the second at the wheel, so neither starts from plain
    // standing.
    hero.Use(Control::Jump);
    ASSERT_EQ(HeroState(), State::JumpingFalling);
    dieAndRestart("on-foot");
    hero.Enter(StandByACar({-4, 0, 0}));
    dieAndRestart("at-the-wheel");

    // After both deaths he must be able not only to get in but to drive: 40 m straight on.
    const auto car = StandByACar({4, 0, 20});
    hero.Enter(car);
    Tools::DrivingPilot(*this).DriveTo(car->Object().PointToWorld({0, 0, 40}));
}

TEST_F(PlayPlayer, ThePlainBodyFallsGetsUpDiesAndRestarts) {
    // A scene of its own, without the city. The tests' pilot is not used: the player comes from
    // PlayerManager and the steps are buttons.
    Launch(PlainBodySceneName);
    Pass(1);
    Shot("standing");
    const auto body = CharacterController::PlayerManager::Instance()->Player;
    const auto model = SceneObject::Find("Pointing model");
    // The arm has to reach the ball to within 10 cm.
    EXPECT_LT(Vec3::Distance(model->FindDescendant("hand.R")->Position(), model->FindChild("Ball")->Position()), 0.1f);

    Tap("Knock down");
    ASSERT_TRUE(body->CurrentRagdoll());
    Pass(1);
    Shot("down");
    // His object is switched off while the ragdoll lies for him, and comes on again when he is up.
    ASSERT_TRUE(PassUntil([&] { return body->Object().IsActive(); }, 15));
    // He gets up where the fall left him and is not put back to the middle of the scene.
    EXPECT_GT(body->Object().Position().Flat().Length(), 1);

    Tap("Die");
    Pass(4);
    Shot("dead");
    EXPECT_TRUE(body->IsDead() && body->CurrentRagdoll());
    Tap("Restart");
    Pass(1);
    EXPECT_TRUE(body->IsActiveAndEnabled() && !body->IsDead() && !body->CurrentRagdoll());
}

TEST_F(PlayPlayer, ALevelAndARaisedStatAreKept) {
    // Two runs in one test: what is won in the first must be there again in the second, so the
    // checks that count stand after it.
    InEarlierRun([&] {
        StartInCity();
        // Experience is given in two ways, over the event bus and straight to the LevelManager, in
        // both cases as much as the next level asks.
        Events::Bus::Raise(
            CharacterController::AddExpEvent{CharacterController::PlayerManager::Instance()->GetNextExp()});
        Stats::LevelManager::Instance()->AddExperience(Stats::LevelManager::Instance()->ExpForNextLevel);
        const int points = PlayerInfoManager::UpgradePoints();
        ASSERT_GT(points, 0);
        Tap("Upgrades");
        Pass(0.5f);
        Shot("screen");
        Tap("Raise");
        EXPECT_EQ(PlayerInfoManager::UpgradePoints(), points - 1);
        Tap("Close");
        Pass(0.5f);
        // The screen has to give play its full pace back when it closes.
        EXPECT_EQ(Time::Scale(), 1);
        Quit();
    });
    StartInCity();
    EXPECT_EQ(PlayerLevelData()->Value().currentLevel, 2);
    EXPECT_EQ(PlayerInfoManager::Level(), 2);
    // Values count from 0, so one raise brings the stat to entry 1.
    EXPECT_EQ(HeroPilot::Hero()->Health->Max, StatTable()->GetStatMas(Stats::StatsList::Health)->values.at(1));
}

TEST_F(PlayPlayer, PowersBoughtInTheShopFillTheirSlotsAndAreKept) {
    using Game::Character::Superpowers::PlayerAbilityManager;
    // Asked in both runs, before quitting and after. The slots on the screen count from 1 and the
    // lists from 0, so "Passive 2" is entry 1, and the first passive slot stays empty.
    const auto expectWorn = [] {
        EXPECT_EQ(PlayerAbilityManager::ActiveAbilities.at(0), PowerItem(Power::SuperKick));
        EXPECT_EQ(PlayerAbilityManager::PasiveAbilities.at(1), PowerItem(Power::SuperLanding));
        EXPECT_EQ(PlayerAbilityManager::PasiveAbilities.at(2), PowerItem(Power::LandingBlast));
        EXPECT_FALSE(PlayerAbilityManager::PasiveAbilities.at(0));
    };
    InEarlierRun([&] {
        StartInCity();
        // Of these 10000, 1000 are left after the three powers, so together they cost 9000, and
        // each was paid for just once.
        PlayerInfoManager::SetMoney(10000);
        Testing::OpenShopTab(*this, {"Supplies", "Super Kick"});
        EXPECT_TRUE(Sees("Choose a slot"));
        // A passive slot will not take an active power.
        TapEach({"Passive 1"});
        EXPECT_TRUE(Sees("Choose a slot"));
        Shot("slots");
        // A slot has to be chosen before the power counts as in use; the refused tap above must
        // not have changed that.
        EXPECT_FALSE(Sees("In use"));
        TapEach({"Active 1"});
        EXPECT_TRUE(Sees("In use"));
        TapEach({"Super Landing", "Passive 2", "Landing Blast", "Passive 3"});
        EXPECT_FALSE(Sees("Choose a slot"));
        EXPECT_EQ(std::ranges::count(VisibleTexts(), std::string("In use")), 3);
        Shot("supplies");
        TapEach({"Back"});
        ASSERT_TRUE(PassUntil(HeroPilot::IsInPlay));
        EXPECT_EQ(PlayerInfoManager::Money(), 1000);
        expectWorn();

        TapEach({"Upgrades"});
        Shot("upgrades");
        TapEach({"Close"});
        Quit();
    });

    StartInCity();
    expectWorn();
    const float health = HeroPilot::Hero()->Health->Current;
    // Where he comes down, with someone beside it for the blast of his landing.
    const Pose door = Spots::InsideHome();
    // Stands 2 m aside and 9.4 m out from the door, where the jump from the roof comes down.
    const auto bystander = Game::GlobalComponent::PoolManager::Instance()
                               ->GetFromPool(MakeCharacter(People::Cast::Pedestrians().front(), {.Health = 500}),
                                             door.Position + door.Rotation * Vec3(2, 0, 9.4f), door.Rotation)
                               ->GetComponent<Game::Enemy::HumanoidStatusNPC>();
    WalkOffARoof();
    ASSERT_TRUE(PassUntil([] { return HeroState() != State::JumpingFalling; }));
    Shot("landed");
    EXPECT_LT(bystander->Health->Current, 500);
    // The same roof throws a plain hero to the ground and hurts him. With the landing power he
    // stays up and loses nothing, while the bystander pays for the blast.
    EXPECT_EQ(FallState(), DummyRagdoll::ZombieState::Idle);
    EXPECT_EQ(HeroPilot::Hero()->Health->Current, health);
    EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 3));

    const auto car = StandByACar({-2, 0, 0});
    const Vec3 start = car->Object().Position();
    // The active power has to work after the new start, not just fill its slot.
    hero.Use(Control::Kick);
    Pass(1.5f);
    Shot("kicked");
    EXPECT_GT(Vec3::Distance(car->Object().Position(), start), 5);
}

// Given rather than bought: buying it is the shop's own test.
TEST_F(PlayPlayer, AJacketIsWornAlsoWhileHeIsDown) {
    StartInCity();
    const auto jacket = Game::Items::ItemsManager::Instance()->GetItem("Racing Jacket").As<GameItemClothes>();
    Game::Shop::ShopManager::Instance()->Give(jacket, true);
    // The jacket has a renderer of its own, and the default body has to be off meanwhile, or both
    // would show at once.
    const auto expectJacket = [&](const Kr::Scripts::CharacterEquipController& wardrobe) {
        EXPECT_TRUE(wardrobe.bodyRender->Object().IsActiveInScene());
        EXPECT_FALSE(wardrobe.defaultBodyRender->Object().IsActiveInScene());
        EXPECT_EQ(wardrobe.bodyRender->Mesh, jacket->SkinMesh);
    };
    expectJacket(*HeroPilot::Hero()->GetComponent<Kr::Scripts::CharacterEquipController>());

    const auto car = StandByACar({0, 0, 9});
    Shot("wearing");
    ASSERT_TRUE(PassUntil(
        [&] {
            car->MainRigidbody()->SetVelocity(car->Object().Forward() * 14);
            return FallState() == DummyRagdoll::ZombieState::Ragdoll;
        },
        2));
    Pass(0.6f);
    Shot("down");
    // The figure that lies for him has its own wardrobe, so it has to be dressed as well;
    // otherwise he would lose the jacket with every fall.
    const auto twin = HeroPilot::Hero()->ControllerWrapper()->Ragdoll()->dummy;
    expectJacket(*twin->GetComponent<Kr::Scripts::CharacterEquipController>());
}

}  // namespace
