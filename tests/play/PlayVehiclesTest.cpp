#include "content/city/CityPlan.h"
#include "content/city/Places.h"
#include "content/hero/RobotBody.h"
#include "content/npc/Characters.h"
#include "content/people/Cast.h"
#include "content/vehicles/Drivers.h"
#include "content/vehicles/ParkingPlace.h"
#include "content/vehicles/Vehicles.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "game/city/spawning/SpawnVehicleList.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/items/ItemsManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/DriverStatus.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/actions/Kr_QuestStealVehicleCondition.h"
#include "game/ui/hud/HUDManager.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/ai/AutopilotCopter.h"
#include "game/vehicles/ai/TransformerAutopilot.h"
#include "game/vehicles/bikes/MotorcycleController.h"
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/controllers/TankController.h"
#include "game/vehicles/damage/DestroyedCar.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/drivers/PoliceSiren.h"
#include "game/vehicles/garage/GarageManager.h"
#include "game/vehicles/garage/GarageSensor.h"
#include "game/vehicles/kinds/DrivableTank.h"
#include "game/vehicles/transformer/Transformer.h"
#include "packages/motion/EventDefinition.h"
#include "packages/motion/MotionAnimator.h"
#include "packages/traffic/TrafficSystem.h"
#include "pilot/DrivingPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Police.h"
#include "play/support/Spots.h"
#include "play/support/Steps.h"
#include "play/support/Surroundings.h"

#include <optional>

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using namespace Game::Vehicle;
using Game::GlobalComponent::PoolManager;
using Tools::DrivingPilot;
using Tools::HeroPilot;

class PlayVehicles : public Testing::PlayTest {
protected:
    /// Metres along the runway, and to the right of its middle.
    static Vec3 OnRunway(float along, float aside = 0) {
        const Pose start = Spots::Runway();
        return start.Position + start.Rotation * Vec3(aside, 0, along);
    }

    /// Waits up to a minute for a car of the traffic that stands still in its lane, with its driver in it where
    /// `driven` asks for one; none where no such car came.
    Ref<DrivableVehicle> CarStandingInTraffic(bool driven) {
        Ref<DrivableVehicle> car;
        PassUntil(
            [&] {
                for (const auto& citizen : FindAllInScenes<Game::Traffic::TrafficDriver>()) {
                    const bool waits = citizen->RootBody && citizen->CalcCurrentCruiseVel() == 0 &&
                                       citizen->RootBody->Velocity().Length() < 0.3f;
                    const auto candidate = citizen->GetComponentInParent<DrivableVehicle>();
                    if (waits && candidate && (!driven || candidate->DummyDriver())) car = candidate;
                }
                return static_cast<bool>(car);
            },
            60);
        return car;
    }

    /// Has the hero walk up to a new vehicle on the empty runway, from the left or the right, and get in.
    Ref<DrivableVehicle> Board(VehicleList model, float side = -1) {
        const auto vehicle = Spawn(model, OnRunway(5));
        hero.Place(OnRunway(4, 6 * side), 90 - 90 * side);
        hero.Enter(vehicle);
        return vehicle;
    }

    static Ref<DrivableVehicle> Spawn(VehicleList model, Vec3 position, float yaw = 90) {
        return PoolManager::Instance()->GetFromPool(Content::Vehicles::Prefab(model), position, Quat::FromYaw(yaw));
    }

    static Ref<SceneObject> BuildWall(float along) {
        const auto wall = SceneObject::Create("Wall");
        Content::AddSolidBox(wall, "Wall", Content::Layer::Building, OnRunway(along), {2, 12, 40});
        return wall;
    }

    static float Tilt(Ref<DrivableVehicle> vehicle) { return Vec3::Angle(vehicle->Object().Up(), Vec3::Up); }

    void ExpectHeroBackInControl() {
        ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 15));
        Pass(2);
        EXPECT_EQ(Kr::Scripts::GlobalVariables::blockInput, 0);
        EXPECT_LT(Vec3::Distance(Camera::Main()->Object().Position(), hero.Position()), 4.5f);
        const Vec3 away = (hero.Position() - driver.Vehicle()->Object().Position()).Flat().Normalized();
        hero.WalkTo(hero.Position() + away * 4);
    }

    HeroPilot hero{*this};
    DrivingPilot driver{*this};
};

std::string NameOf(const testing::TestParamInfo<VehicleList>& row) {
    return EnumName(row.param);
}

class EveryKind : public PlayVehicles, public testing::WithParamInterface<VehicleList> {};

TEST_P(EveryKind, IsEnteredDrivenTurnedAndLeft) {
    StartInCity();
    const auto vehicle = Board(GetParam());
    driver.DriveTo(OnRunway(115), 70);
    Shot("straight");
    driver.DriveTo(OnRunway(118, 28));
    EXPECT_GT(std::abs(Math::DeltaAngle(vehicle->Object().Euler().y, 90)), 50);
    driver.Stop();
    EXPECT_LT(Tilt(vehicle), 15);
    EXPECT_EQ(vehicle->VehStatus()->HealthProcent(), 1);

    hero.Leave();
    Shot("left");
    ExpectHeroBackInControl();
    EXPECT_FALSE(vehicle->Controller());
    EXPECT_TRUE(vehicle->SimpleModel->IsActive());

    // And a second time, with the controller from the pool.
    hero.Enter(vehicle);
    driver.DriveTo(OnRunway(90, 10));
}

using enum VehicleList;
using Content::Vehicles::Handling;
using Content::Vehicles::Models;
INSTANTIATE_TEST_SUITE_P(PlayVehicles, EveryKind, testing::ValuesIn(Models({Handling::Road, Handling::TwoWheels})),
                         NameOf);

class TwoWheeler : public EveryKind {};

TEST_P(TwoWheeler, StaysUprightInASlalomAndThrowsItsRiderAtAWall) {
    StartInCity();
    const auto wall = BuildWall(130);
    const auto bike = Board(GetParam());
    for (const Vec2 gate : {Vec2(22, 7), Vec2(44, -7), Vec2(66, 7), Vec2(84, 0)}) {
        driver.DriveTo(OnRunway(gate.x, gate.y), 60, 4);
        EXPECT_LT(Tilt(bike), 40);
    }
    driver.DriveTo(OnRunway(100), 60, 4);
    Shot("riding");

    driver.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::IsDriving(); }));
    driver.Steer({});
    EXPECT_GT(bike->Object().Position().x, OnRunway(125).x);
    Pass(0.4f);
    Shot("thrown");
    EXPECT_FALSE(HeroPilot::IsOnHisFeet());
    ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 15));
    EXPECT_EQ(Kr::Scripts::GlobalVariables::blockInput, 0);
    Shot("up");

    DestroyNow(wall);
    hero.Enter(bike);
    EXPECT_LT(Tilt(bike), 10);
    driver.DriveTo(OnRunway(100));
}

INSTANTIATE_TEST_SUITE_P(PlayVehicles, TwoWheeler, testing::ValuesIn(Models({Handling::TwoWheels})), NameOf);

// Every model is handled in a way that one of the suites drives: the road and the two-wheelers here, the flyers and
// the walkers at the airfield.
TEST(VehicleModels, EachIsHandledInAWayThatIsDriven) {
    EXPECT_EQ(Models(),
              Models({Handling::Road, Handling::TwoWheels, Handling::Rotor, Handling::Wings, Handling::Legs}));
    EXPECT_EQ(Models().size(), EnumValues<VehicleList>().size() - 2) << "Each model but None and the robot's car";
}

// The motorbikes share a panel, and each shows the keys that it has: only the sports bike rears up, on Shift. Neither
// leans of itself, so the touch panel has no lean buttons.
TEST_F(PlayVehicles, EachMotorbikeShowsTheKeysItHasAndTheSportsBikeRearsUpOnShift) {
    StartInCity();
    const auto noseUp = [] { return Math::RadToDeg * std::asin(DrivingPilot::Vehicle()->Object().Forward().y); };
    float along = 5;
    for (const auto& [model, rears] : {std::pair(Motorbike, false), std::pair(SportBike, true)}) {
        SCOPED_TRACE(EnumName(model));
        const auto bike = Spawn(model, OnRunway(along));
        hero.Place(OnRunway(along - 1, -6), 180);
        hero.Enter(bike);
        Pass(0.5f);
        EXPECT_TRUE(Sees("Get off"));
        EXPECT_TRUE(Sees("Ride, brake"));
        EXPECT_EQ(Sees("Rear up"), rears);
        Shot(fmt::format("{} keys", EnumName(model)));
        if (rears) {
            // Its nose lifts a few degrees above where it rides on the throttle alone.
            driver.Steer(Vec2::Up);
            float riding = noseUp();
            PassUntil(
                [&] {
                    riding = std::max(riding, noseUp());
                    return false;
                },
                1.5f);
            Hold(Key::LeftShift);
            float reared = riding;
            PassUntil([&] { return (reared = std::max(reared, noseUp())) > riding + 3; }, 3);
            Release(Key::LeftShift);
            driver.Steer({});
            EXPECT_GT(reared, riding + 3);
            Shot("reared");
        }

        // At a touch, the panel holds the arrows, the pedals and the door.
        TapAt(Screen::Size() / 2);
        Pass(0.5f);
        ASSERT_TRUE(Input::IsMobile());
        for (const char* button : {"SteerLeft", "SteerRight", "Accelerate", "Brake", "GetOutButton"})
            EXPECT_TRUE(FindWidget(button)) << button;
        for (const char* button : {"LeanForward", "LeanBack"}) EXPECT_FALSE(FindWidget(button)) << button;
        Shot(fmt::format("{} touch", EnumName(model)));
        Press(Key::LeftShift);  // Back to the keys.
        driver.Stop();
        hero.Leave();
        along += 40;
    }
}

class Wreckable : public PlayVehicles, public testing::WithParamInterface<VehicleList> {};

TEST_P(Wreckable, ComesBackFromThePoolWholeAndInSight) {
    StartInCity();
    const auto vehicle = Spawn(GetParam(), OnRunway(20));
    Pass(0.5f);
    vehicle->VehStatus()->OnHit(Game::Character::CharacterController::DamageType::Explosion, nullptr, 1e6f, {}, {});
    // The wreck takes its place, and the body goes back to the pool.
    ASSERT_TRUE(PassUntil([&] { return !vehicle->Object().IsActive(); }, 6));
    ASSERT_EQ(Spawn(GetParam(), OnRunway(30)), vehicle);
    Pass(0.5f);
    EXPECT_TRUE(vehicle->SimpleModel->IsActiveInScene());
    EXPECT_TRUE(vehicle->Wheels->IsActiveInScene());
    EXPECT_FALSE(vehicle->VehStatus()->IsDead());
    EXPECT_EQ(vehicle->VehStatus()->HealthProcent(), 1);
}

INSTANTIATE_TEST_SUITE_P(PlayVehicles, Wreckable, testing::Values(Sedan, Motorbike, SportBike), NameOf);

TEST_F(PlayVehicles, ACarRunsUpToItsTopSpeedBrakesCornersAndReverses) {
    StartInCity();
    const auto car = Board(Sedan, 1);
    const auto controller = car->Controller().As<CarController>();
    const float topSpeed = controller->CalcMaxSpeed(false);
    Shot("seated");

    driver.Steer(Vec2::Up);
    EXPECT_TRUE(PassUntil([&] { return car->Speed() > topSpeed - 1; }, 7));
    Pass(2);
    EXPECT_NEAR(car->Speed(), topSpeed, 3);
    EXPECT_GE(controller->CurrentGear(), 3);
    const Vec3 braked = car->Object().Position();
    driver.Stop();
    EXPECT_LT(Vec3::Distance(car->Object().Position(), braked), 35);

    const Vec3 stopped = car->Object().Position();
    driver.Steer(-Vec2::Up);
    Pass(5);
    EXPECT_LT(car->Object().Position().x, stopped.x - 30);
    EXPECT_NEAR(car->Speed(), -topSpeed / 2, 8);
    driver.Stop();

    driver.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([&] { return car->Speed() > 50; }));
    driver.Steer(Vec2::Right);
    const Vec3 entered = car->Object().Position();
    EXPECT_TRUE(PassUntil([&] { return car->Object().Forward().x < 0 || Tilt(car) > 6; }, 2));
    EXPECT_LT(Tilt(car), 6);
    EXPECT_LT(car->Object().Position().x - entered.x, 14) << "too wide for a junction";
}

TEST_F(PlayVehicles, AParkedCarGoesRoundTheBlockByTouch) {
    StartInCity();
    HeroPilot thumbs(*this, HeroPilot::Device::Touch);
    DrivingPilot pedals(*this, HeroPilot::Device::Touch);
    const auto car =
        SceneObject::Find("ParkingPlaces/SportsCarPlace")->GetComponent<Content::Vehicles::ParkingPlace>()->Vehicle();
    ASSERT_TRUE(car);
    // The pilot gives way to nobody.
    Game::Traffic::TrafficManager::Instance()->SetEnabled(false);
    for (const auto& other : FindAllInScenes<Game::Traffic::TrafficDriver>()) other->DestroyVehicle();
    Shot("home");
    thumbs.Enter(car);
    int corner = 0;
    for (const Vec3 junction : Spots::RoundTheHomeBlock()) {
        pedals.DriveTo(junction, 60);
        Shot(fmt::format("corner{}", ++corner));
    }
    pedals.Stop();
    thumbs.Leave();
}

TEST_F(PlayVehicles, ThePilotFreesACarBoxedInFrontAndBehindOnceTheWayAheadOpens) {
    StartInCity();
    Board(Sedan, 1);
    const auto behind = BuildWall(0.5f);
    const auto ahead = BuildWall(9);
    // Stuck against the front wall, he backs into the rear one, which holds the car; then the front one goes.
    const float opens = Time::Now() + 6;
    driver.OnTheWay = [&] {
        if (Time::Now() > opens) ahead->SetActive(false);
    };
    EXPECT_NO_THROW(driver.DriveTo(OnRunway(40), 45, 7, 25));
    EXPECT_FALSE(ahead->IsActive()) << "the way was open before the car moved";
    driver.OnTheWay = nullptr;
    driver.Stop();
    Destroy(behind);
    Destroy(ahead);
}

// The drive step's time limit, and its wait before backing away from what holds the car up, are of play: in slow
// motion it has the whole of them, and while a window holds the game the drive still ends, saying so, after a
// bounded number of frames.
TEST_F(PlayVehicles, ADriveIsGivenItsTimeInPlayEvenInSlowMotion) {
    StartInCity();
    const auto car = Board(Sedan);
    // A wall holds the car up for less than the wait, and 100 m from a standstill at up to 45 km/h takes about 10 s
    // of play more: 50 s of frames at a quarter of the pace.
    const auto wall = BuildWall(9);
    Time::SetScale(0.25f);
    const double since = Time::ExactNow();
    bool backed = false;
    double stood = 0;  // Seconds of play that it stood against the wall.
    double last = since;
    driver.OnTheWay = [&] {
        if (wall->IsActive() && std::abs(car->Speed()) < 2) stood += Time::ExactNow() - last;
        last = Time::ExactNow();
        if (Time::ExactNow() - since > 1.5) wall->SetActive(false);
        backed = backed || car->Speed() < -2;
    };
    EXPECT_NO_THROW(driver.DriveTo(OnRunway(105), 45, 4, 20));
    EXPECT_GT(Time::ExactNow() - since, 5);
    // It stood there for longer than the wait's 2.5 s of frames take at this pace, which would have backed it away.
    EXPECT_GT(stood, 0.75) << "the wall did not hold the car up";
    EXPECT_FALSE(backed) << "the car backed away from a wall that held it up for 1.5 s of play";
    driver.OnTheWay = nullptr;
    Time::SetScale(1);
    driver.Stop();
    Destroy(wall);

    Time::SetHeld(true);
    try {
        driver.DriveTo(OnRunway(200), 45, 4, 2);
        ADD_FAILURE() << "the car drove while the game was held";
    } catch (const std::runtime_error& stuck) {
        EXPECT_NE(std::string(stuck.what()).find("after 0.0 s of play"), std::string::npos) << stuck.what();
    }
    Time::SetHeld(false);
}

TEST_F(PlayVehicles, APilotThatGivesWaySteersRoundACarAndAPersonInItsLaneWithoutTouchingThem) {
    StartInCity();
    Board(Sedan);
    const auto parked = Spawn(Hatchback, OnRunway(45));
    const auto person = PoolManager::Instance()->GetFromPool(
        Content::MakeCharacter(Content::People::Cast::Pedestrians().front()), OnRunway(110, 0.3f), Quat::FromYaw(180));
    const std::array obstacles{parked->Object().Position(), person->Object().Position()};
    driver.GivesWay = true;
    EXPECT_NO_THROW(driver.DriveTo(OnRunway(160), 60, 7, 30));
    driver.GivesWay = false;
    EXPECT_LT(Vec3::Distance(parked->Object().Position(), obstacles[0]), 0.2f) << "the parked car was hit";
    EXPECT_LT(Vec3::Distance(person->Object().Position(), obstacles[1]), 0.2f) << "the person was hit";
    driver.Stop();
}

// A careful driver who sets off from the kerb with a car standing in the lane ahead, a little to the road's side of
// his line, goes round it on the road and not over the pavement, and someone standing on the pavement at the kerb
// holds him up no more than he would hold up a car that keeps to the road.
TEST_F(PlayVehicles, APilotThatKeepsToTheRoadGoesRoundACarAheadOnTheRoadAndPassesThoseOnThePavement) {
    StartInCity();
    const Vec3 street = Spots::PoliceCarStart().Position;
    Testing::StopTraffic();
    Testing::ClearParkingAround(street, 80);
    Testing::ClearTrafficCarsAround(street, 80);
    const auto car = Testing::ParkAtKerb(street);
    const Vec3 at = car->Object().Position();
    const Vec3 ahead = car->Object().Forward().Flat().Normalized();
    const Vec3 aside = car->Object().Right().Flat().Normalized();
    // The side of the kerb, towards which the pavement lies.
    const Vec3 kerb = DrivingPilot::OnTheRoad(at + aside * 3) ? -aside : aside;
    const auto standing = PoolManager::Instance()->GetFromPool(Content::Vehicles::Prefab(Hatchback),
                                                               at + ahead * 20 - kerb * 1.5f, car->Object().Rotation());
    const auto person =
        PoolManager::Instance()->GetFromPool(Content::MakeCharacter(Content::People::Cast::Pedestrians().front()),
                                             at + ahead * 38 + kerb * 1.3f, Quat::LookRotation(-kerb));
    Pass(1);
    const std::array obstacles{standing->Object().Position(), person->Object().Position()};
    ASSERT_TRUE(DrivingPilot::OnTheRoad(obstacles[0])) << "the car ahead stands off the road";
    ASSERT_FALSE(DrivingPilot::OnTheRoad(obstacles[1])) << "the person stands on the road";
    hero.Place(at - kerb * 2.5f, (-kerb).Yaw());
    hero.Enter(car);

    bool overThePavement = false;
    driver.OnTheWay = [&] { overThePavement = overThePavement || !DrivingPilot::OnTheRoad(car->Object().Position()); };
    driver.GivesWay = true;
    driver.KeepsToTheRoad = true;
    EXPECT_NO_THROW(driver.DriveTo(at + ahead * 50, 40, 5, 20));
    driver.OnTheWay = nullptr;
    driver.GivesWay = driver.KeepsToTheRoad = false;
    Shot("past them");
    EXPECT_FALSE(overThePavement);
    EXPECT_LT(Vec3::Distance(standing->Object().Position(), obstacles[0]), 0.2f) << "the car ahead was hit";
    EXPECT_LT(Vec3::Distance(person->Object().Position(), obstacles[1]), 0.2f) << "the person was hit";
    driver.Stop();
}

// The pool hands out again the car that came back last, so a car that the traffic drove off with its foot down must be
// let go of as it goes back, or it drives off by itself wherever it is put next.
TEST_F(PlayVehicles, ACarThatTheTrafficDroveStandsStillWhenThePoolHandsItOutAgain) {
    StartInCity();
    Ref<Game::Traffic::TrafficDriver> driving;
    ASSERT_TRUE(PassUntil(
        [&] {
            for (const auto& brain : FindAllInScenes<Game::Traffic::TrafficDriver>()) {
                const auto car = brain->GetComponentInParent<DrivableVehicle>();
                if (car && std::ranges::any_of(car->GetVehicleWheels(),
                                               [](const auto& wheel) { return wheel->MotorTorque != 0; }))
                    driving = brain;
            }
            return static_cast<bool>(driving);
        },
        20))
        << "no car of the traffic under way";
    const auto car = driving->GetComponentInParent<DrivableVehicle>();
    const auto model = PoolManager::Instance()->PrefabOf(car);
    driving->DestroyVehicle();
    ASSERT_FALSE(PoolManager::Instance()->PrefabOf(car)) << "it did not go back to the pool";

    // Taken out again at once: once he moves away, the traffic sends back cars of its own, and one of the same model
    // would come out first.
    const auto again = PoolManager::Instance()->GetFromPool<DrivableVehicle>(model, OnRunway(40), Quat::FromYaw(90));
    ASSERT_EQ(again, car);
    hero.Place(OnRunway(30, 8));
    Pass(0.5f);
    const Vec3 settled = again->Object().Position();
    Pass(3);
    EXPECT_LT(Vec3::Distance(again->Object().Position(), settled), 0.1f) << "it drove off by itself";
    for (const auto& wheel : again->GetVehicleWheels()) EXPECT_EQ(wheel->MotorTorque, 0) << wheel->Object().Name();
}

// A car of the traffic stops for the hero as he comes to take it, even in the second in which it joins the flow, and
// is not sent off at the speed of the flow from under him.
TEST_F(PlayVehicles, ACarThatJustJoinedTheTrafficStandsForTheHeroWhoTakesIt) {
    StartInCity();
    std::vector<const Game::Traffic::TrafficDriver*> driving;
    Ref<DrivableVehicle> car;
    ASSERT_TRUE(PassUntil(
        [&] {
            std::vector<const Game::Traffic::TrafficDriver*> now;
            for (const auto& brain : FindAllInScenes<Game::Traffic::TrafficDriver>()) {
                if (!brain->IsControlled) continue;
                now.push_back(brain.Get());
                const auto candidate = brain->GetComponentInParent<DrivableVehicle>();
                if (std::ranges::find(driving, brain.Get()) == driving.end() && candidate && candidate->DummyDriver())
                    car = candidate;
            }
            driving = std::move(now);
            return static_cast<bool>(car);
        },
        30))
        << "no car joined the traffic";
    hero.Place(car->Object().PointToWorld({-3, 0, 0}), car->Object().Euler().y + 90);
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    ASSERT_TRUE(PassUntil(
        [&] { return interactions->LastDrivableVehicle() == car && interactions->GetInVehicleButton()->IsActive(); },
        0.5f));
    hero.Use(Tools::HeroPilot::Control::Enter);
    const Vec3 stopped = car->Object().Position();
    float fastest = 0;
    ASSERT_TRUE(PassUntil(
        [&] {
            fastest = std::max(fastest, std::abs(car->Speed()));
            return Tools::HeroPilot::IsDriving();
        },
        20))
        << "he did not get in";
    Shot("at the wheel");
    EXPECT_LT(fastest, 10) << "km/h";
    EXPECT_LT(Vec3::Distance(car->Object().Position(), stopped), 1.5f) << "it drove off from under him";
    // The brake that held it lets go as he puts his foot down.
    const Vec3 taken = car->Object().Position();
    driver.Steer(Vec2::Up);
    Pass(1.5f);
    driver.Stop();
    EXPECT_GT(Vec3::Distance(car->Object().Position(), taken), 3) << "it does not drive for him";
}

// He comes up beside a car that the traffic drives by at speed and takes it: its driver brakes, and he gets in within
// a few steps of where he asked for it, rather than walking after a car that rolls on without anybody at the wheel.
// The car goes as fast as the quickest in the traffic cruise as he asks, so that the test does not hang on which car
// the city sends by: braked no harder than a parked car's brake holds, a sports car at 59 km/h ran on 38 m, and he
// gave up on it at 15 m.
TEST_F(PlayVehicles, ACarDrivingByStopsForTheHeroWhoTakesIt) {
    StartInCity();
    Testing::SendNoPolice();
    Ref<DrivableVehicle> car;
    ASSERT_TRUE(PassUntil(
        [&] {
            for (const auto& brain : FindAllInScenes<Game::Traffic::TrafficDriver>()) {
                const auto candidate = brain->GetComponentInParent<DrivableVehicle>();
                const bool driving = brain->IsControlled && candidate && candidate->DummyDriver();
                if (driving && std::abs(candidate->Speed()) > 30) car = candidate;
            }
            return static_cast<bool>(car);
        },
        60))
        << "no car drove by at speed";
    hero.Place(car->Object().PointToWorld({2.6f, 0, 4}), car->Object().Euler().y - 90);
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    ASSERT_TRUE(PassUntil(
        [&] { return interactions->LastDrivableVehicle() == car && interactions->GetInVehicleButton()->IsActive(); },
        2));
    constexpr float Fast = 70;  // km/h: a sports car's top speed times the most that a traffic driver cruises at.
    car->MainRigidbody()->SetVelocity(car->Object().Forward() * (Fast / Driving::KmhPerMps));
    hero.Use(HeroPilot::Control::Enter);
    const Vec3 asked = car->Object().Position();
    Shot("asked");
    ASSERT_TRUE(PassUntil(HeroPilot::IsDriving, 10))
        << "he did not get into the car that went by at " << Fast << " km/h; it is now "
        << Vec3::Distance(car->Object().Position(), asked) << " m on";
    Shot("taken");
    EXPECT_LT(Vec3::Distance(car->Object().Position(), asked), 15) << "m that it ran on";
}

// He takes a car that waits in the traffic, so that it stands in its lane, and the police car that the theft calls
// comes up behind it: it slows in time, stops and lets its officer out, where it came on at the speed of its chase,
// could not stop in the room left and ran into the back of his car, shoving it along the street at some 30 km/h.
TEST_F(PlayVehicles, APoliceCarCalledToACarTakenInItsLaneStopsBehindIt) {
    StartInCity();
    const Ref<DrivableVehicle> car = CarStandingInTraffic(true);
    ASSERT_TRUE(car) << "no car of the traffic stood in its lane with its driver within a minute";
    hero.Place(car->Object().PointToWorld({2.2f, 0, 0}), car->Object().Euler().y - 90);
    hero.Enter(car);
    ASSERT_TRUE(PassUntil(HeroPilot::IsDriving, 10));
    ASSERT_TRUE(PassUntil([] { return Kr::Scripts::KrTrafficManager::Instance()->CurrStarsCount() > 0; }, 2));
    float fastest = 0;
    float closing = 0;  // The fastest that a police car came on within 12 m of him.
    const auto stopped = [&] {
        fastest = std::max(fastest, car->MainRigidbody()->Velocity().Length() * Driving::KmhPerMps);
        const auto out = Testing::PoliceCarsOut();
        for (const auto& police : out) {
            if (Vec3::Distance(police->Object().Position(), car->Object().Position()) < 12)
                closing = std::max(closing, std::abs(police->Speed()));
        }
        return std::ranges::any_of(out, [](const auto& police) { return police->AutoPilot()->DriverExit; });
    };
    EXPECT_TRUE(PassUntil(stopped, 20)) << "no police car stopped by him";
    Shot("stopped behind him");
    EXPECT_LT(fastest, 3) << "km/h that his car was shoved to";
    EXPECT_LT(closing, 40) << "km/h that the police came on at within 12 m of him";
}

TEST_F(PlayVehicles, LeavingAtSpeedIsALeap) {
    StartInCity();
    const auto car = Board(Hatchback);
    driver.Steer(Vec2::Up);
    Pass(3);
    driver.Steer({});
    hero.Use(HeroPilot::Control::Leave);
    Pass(0.3f);
    Shot("leap");
    ExpectHeroBackInControl();
    EXPECT_GT(Vec3::Distance(car->Object().Position(), hero.Position()), 15);
}

// Each living driver pulled out is a crime, and the police whom his stars would bring are no part of this.
TEST_F(PlayVehicles, ADriverGivesUpHisSeatFromEitherDoorAliveOrDead) {
    StartInCity();
    Testing::SendNoPolice();
    float along = 0;
    for (const auto& [side, alive] : {std::pair{-1.0f, true}, {1.0f, true}, {-1.0f, false}, {1.0f, false}}) {
        along += 60;
        hero.Place(OnRunway(along - 1, 6 * side), 90 - 90 * side);
        const auto car = Spawn(Taxi, OnRunway(along));
        car->AddDrivable(Content::Vehicles::CitizenDrivers().front()->Object());
        const auto figure = car->DummyDriver();
        if (!alive) figure->DriverStatus->Die();
        Pass(0.5f);
        Shot(fmt::format("occupied{}", along));

        hero.Enter(car);
        Shot(fmt::format("taken{}", along));
        ASSERT_TRUE(PassUntil([&] { return !car->DummyDriver(); }, 4));
        // A living driver is shoved out of his door from the seat beside his, where the hero then stays and drives
        // from; a dead one is let out, and the hero moves over into his seat.
        const auto seat = side > 0 && alive ? car->VehiclePoints.PassengerPosition : car->VehiclePoints.DriverPosition;
        const std::string how =
            fmt::format("a {} driver, from the {}", alive ? "living" : "dead", side < 0 ? "left" : "right");
        EXPECT_LT(Vec3::Distance(hero.Position(), seat->Position()), 0.2f) << how;
        EXPECT_GT(car->Object().PointToLocal(figure->InitNPC()->Object().Position()).Flat().Length(), 1.2f);
        // A living driver walks off on his feet; a dead one is let fall by the door and lies there for good.
        const auto body = figure->InitNPC()->GetComponent<Game::Enemy::HumanoidStatusNPC>();
        const auto lying = [&] { return body->CurrentRagdoll() && body->CurrentRagdoll()->IsActiveInScene(); };
        EXPECT_EQ(lying(), !alive);
        EXPECT_EQ(figure->InitNPC()->Object().IsActiveInScene(), alive);
        driver.DriveTo(OnRunway(along + 35));
        EXPECT_EQ(lying(), !alive) << "the dead driver got up";
        EXPECT_LT(Vec3::Distance(hero.Position(), seat->Position()), 0.2f) << how;
        driver.Stop();
        hero.Leave();
    }
}

// A car that is shoved along as he gets in, as by another driving into it, and spun round as it goes, takes its seat
// along, and he sits down on it facing ahead: from either door, with a driver to pull out or none.
TEST_F(PlayVehicles, AHeroGettingIntoACarThatIsShovedAlongSitsInItsSeat) {
    StartInCity();
    Testing::SendNoPolice();
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    struct Case {
        float Side;
        bool WithDriver;
        float Spin;  ///< Radians per second, to the left.
    };
    float along = 0;
    for (const auto& [side, withDriver, spin] : {Case{-1, false, 0}, Case{-1, false, 0.5f}, Case{-1, true, -0.5f},
                                                 Case{1, false, 0.5f}, Case{1, false, -0.5f}}) {
        // Each on the empty runway, 280 m long; past its end lies a street with traffic that may stand at the door.
        along += 50;
        const auto car = Spawn(Taxi, OnRunway(along));
        if (withDriver) car->AddDrivable(Content::Vehicles::CitizenDrivers().front()->Object());
        hero.Place(OnRunway(along - 1, 6 * side), 90 - 90 * side);
        Pass(0.5f);
        ASSERT_TRUE(PassUntil(
            [&] {
                hero.Face(car->Object().Position());
                hero.Steer(Vec2::Up);
                return interactions->LastDrivableVehicle() == car && interactions->GetInVehicleButton()->IsActive();
            },
            5));
        hero.Steer({});
        Pass(0.35f);
        hero.Use(HeroPilot::Control::Enter);
        // Shoved once he is at the door, as he opens it.
        ASSERT_TRUE(PassUntil([&] { return interactions->MovePlayerToVehicle(); }, 5));
        const Vec3 from = car->Object().Position();
        const float facedFrom = car->Object().Forward().Yaw();
        ASSERT_TRUE(PassUntil(
            [&] {
                car->MainRigidbody()->SetVelocity(car->Object().Forward().Flat().Normalized() * 3);
                car->MainRigidbody()->SetAngularVelocity(Vec3::Up * -spin);
                return HeroPilot::IsDriving();
            },
            20));
        Shot(fmt::format("seated{}", along));
        const auto seat = car->VehiclePoints.DriverPosition;
        const std::string how =
            fmt::format("{} from the {}, spun at {} rad/s", withDriver ? "pulling the driver out" : "into an empty car",
                        side < 0 ? "left" : "right", spin);
        EXPECT_GT(Vec3::Distance(car->Object().Position(), from), 2) << "the car was not shoved";
        if (spin != 0) EXPECT_GT(std::abs(Math::DeltaAngle(facedFrom, car->Object().Forward().Yaw())), 20) << how;
        EXPECT_LT(Vec3::Distance(hero.Position(), seat->Position()), 0.2f) << how;
        // Within half a degree: he sits a quarter of a degree behind the seat of a car spun at this rate, and one who
        // is turned towards the seat until he reaches it, but not with it as he settles into it, sits turned by as far
        // as the car spun meanwhile: a degree from the right door and nearly two from the left.
        EXPECT_LT(std::abs(Math::DeltaAngle(hero.Hero()->Object().Forward().Yaw(), seat->Forward().Yaw())), 0.5f)
            << how;
        driver.Stop();
        hero.Leave();
    }
}

// The pool may take back a vehicle that he is still getting into, as a job ends or the traffic clears up: he is left
// on his feet where it stood, not seated in it wherever it is kept, and free to take the next one.
TEST_F(PlayVehicles, AVehicleTakenBackAsHeGetsIntoItLeavesHimOnHisFeetWhereItStood) {
    StartInCity();
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    float along = 0;
    for (const auto model : {Sedan, Motorbike}) {
        along += 40;
        const auto vehicle = Spawn(model, OnRunway(along), 0);
        hero.Place(OnRunway(along - 6, -6));
        hero.WalkTo(vehicle->Object().Position() + Vec3::Forward * 3, 1);
        ASSERT_TRUE(PassUntil([&] { return interactions->GetInVehicleButton()->IsActive(); }, 3));
        hero.Use(HeroPilot::Control::Enter);
        ASSERT_TRUE(PassUntil([&] { return interactions->MovePlayerToVehicle(); }, 4)) << EnumName(model);
        const Vec3 stood = vehicle->Object().Position();
        PoolManager::Instance()->ReturnToPool(vehicle);
        Pass(4);
        Shot(fmt::format("{} taken back", EnumName(model)));
        EXPECT_FALSE(hero.Hero()->Object().Parent()) << EnumName(model);
        EXPECT_FALSE(HeroPilot::IsDriving()) << EnumName(model);
        EXPECT_TRUE(HeroPilot::IsOnHisFeet()) << EnumName(model);
        EXPECT_LT(Vec3::Distance(hero.Position(), stood), 5) << EnumName(model);
        hero.Enter(Spawn(Sedan, hero.Position() + Vec3::Right * 4));
        EXPECT_TRUE(HeroPilot::IsDriving()) << EnumName(model);
        driver.Stop();
        hero.Leave();
    }
}

// What breaks off his theft of a car while he is still pulling its driver out, and when: as he opens the door, or in
// the pull itself, whose moment to put the driver out is awaited apart from the boarding.
enum class BreakOff { Restart, TakenBack, TakenBackInThePull };
BOOST_DESCRIBE_ENUM(BreakOff, Restart, TakenBack, TakenBackInThePull)

class PlayVehiclesBrokenOff : public PlayVehicles, public testing::WithParamInterface<BreakOff> {};

// A restart, such as the one after a failed mission, may come while he pulls a driver out of a car, and the pool may
// take that car back. Neither may leave him barred from every vehicle as one still getting in, the car held for him
// with its driver at the wheel, a crime on his record, or a car that has gone counted as stolen.
TEST_P(PlayVehiclesBrokenOff, ATheftBrokenOffLeavesHimFreeAndCountsNoCrime) {
    StartInCity();
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    const auto factions = Game::Factions::FactionsManager::Instance();
    const float police = factions->GetPlayerRelationsValue(Game::Factions::Faction::Police);
    Kr::Scripts::Kr_QuestStealVehicleCondition theft;
    theft.goalSteal = 10;
    theft.StartChecking([] {});

    const auto car = Spawn(Sedan, OnRunway(40), 0);
    car->AddDrivable(Content::Vehicles::CitizenDrivers().front()->Object());
    hero.Place(OnRunway(37, -3));
    ASSERT_TRUE(PassUntil([&] { return interactions->GetInVehicleButton()->IsActive(); }, 3));
    hero.Use(HeroPilot::Control::Enter);
    ASSERT_TRUE(PassUntil([&] { return interactions->MovePlayerToVehicle(); }, 4));
    if (GetParam() == BreakOff::TakenBackInThePull) {
        const int pull = Kr::Scripts::GlobalVariables::Instance()->ForceGetInCar->Id();
        ASSERT_TRUE(PassUntil([&] { return HeroPilot::Hero()->motionAnimator->CurrentEventId() == pull; }, 3));
    } else {
        Pass(0.4f);
    }
    ASSERT_TRUE(car->DummyDriver()) << "the driver was out before the break";
    if (GetParam() == BreakOff::Restart) {
        // The hero's own restart, without the second of cover before it, in which the pull would be over.
        Game::Character::CharacterController::PlayerDieManager::Instance()->RestartClick();
    } else {
        PoolManager::Instance()->ReturnToPool(car);
    }
    // Longer than the pull would have taken.
    Pass(4);
    Shot("after the break");
    theft.StopChecking();
    EXPECT_FALSE(interactions->MovePlayerToVehicle());
    EXPECT_EQ(factions->GetPlayerRelationsValue(Game::Factions::Faction::Police), police) << "a crime is counted";
    if (GetParam() != BreakOff::Restart) {
        EXPECT_EQ(theft.CountSteal(), 0);
    } else {
        EXPECT_FALSE(car->Controller()) << "the car is held for him";
        EXPECT_FALSE(car->DummyDriver()) << "the driver stays at the wheel";
    }
    hero.Place(OnRunway(80, -3));
    hero.Enter(Spawn(Sedan, OnRunway(80), 0));
    EXPECT_TRUE(HeroPilot::IsDriving());
}

INSTANTIATE_TEST_SUITE_P(PlayVehicles, PlayVehiclesBrokenOff,
                         testing::Values(BreakOff::Restart, BreakOff::TakenBack, BreakOff::TakenBackInThePull),
                         [](const auto& run) { return std::string(EnumName(run.param)); });

TEST_F(PlayVehicles, ACarIsTakenOutOfTrafficAndDrivenAway) {
    using Game::Traffic::TrafficDriver;
    StartInCity();
    const Ref<DrivableVehicle> car = CarStandingInTraffic(false);
    ASSERT_TRUE(car) << "no car of the traffic stood in its lane within a minute";
    hero.Place(car->Object().PointToWorld({-2.2f, 0, 0}), car->Object().Euler().y + 90);
    Shot("waiting");
    hero.Enter(car);
    Shot("taken");
    EXPECT_FALSE(car->GetComponentInChildren<TrafficDriver>());
    driver.DriveTo(car->Object().PointToWorld({0, 0, 18}));
    driver.Stop();
    hero.Leave();
    EXPECT_FALSE(car->DummyDriver());
}

TEST_F(PlayVehicles, APoliceCarFindsTheHeroAndItsOfficerFights) {
    StartInCity();
    hero.Place(Spots::HomeStreet());
    // The police car alone is on the road.
    Testing::StopTraffic();
    Testing::ClearParkingAround(hero.Position(), 120);
    const Pose start = Spots::PoliceCarStart();
    const auto car = Spawn(PoliceCar, start.Position, start.Rotation.Euler().y);
    car->SetAllowDummyDriver(true);
    car->InitDummyDriver();
    const auto pilot = PoolManager::Instance()->GetFromPool(Content::Vehicles::Pursuer());
    pilot->Object().SetParent(car->Object(), Keep::LocalPose);
    pilot->InitChase(car->MainRigidbody());
    Pass(1);
    EXPECT_TRUE(car->GetComponent<PoliceSiren>()->SirenAudioSource->IsPlaying());

    ASSERT_TRUE(PassUntil([&] { return pilot->DriverExit; }, 40));
    EXPECT_LT(Vec3::Distance(car->Object().Position(), hero.Position()), 35);
    hero.Face(car->Object().Position());
    Shot("stopped");
    const auto& health = *hero.Hero()->Health;
    EXPECT_TRUE(PassUntil([&] { return health.Current < health.Max; }, 20));
    Shot("fighting");
    EXPECT_FALSE(car->GetComponent<PoliceSiren>()->SirenAudioSource->IsPlaying());
    EXPECT_LT(std::abs(car->Speed()), 3);
}

// A police car stops as soon as he stands beside or behind it, however far off: its officer comes the rest of the way
// on foot, along the pavements, and fights him.
TEST_F(PlayVehicles, APoliceCarThatStopsFarOffSendsItsOfficerTheRestOfTheWayOnFoot) {
    StartInCity();
    hero.Place(Spots::HomeStreet());
    Testing::StopTraffic();
    Testing::ClearParkingAround(hero.Position(), 150);
    // Wanted, though no other police come.
    Testing::SendNoPolice();
    Game::Factions::FactionsManager::Instance()->CommitedACrime();
    // Standing at the kerb down the street with its back to him.
    const Vec3 start = Spots::Home().Parking(-75).Position;
    const auto car =
        Spawn(PoliceCar, start, Quat::LookRotation((start - Spots::Home().Parking(25).Position).Flat()).Euler().y);
    car->SetAllowDummyDriver(true);
    car->InitDummyDriver();
    const auto pilot = PoolManager::Instance()->GetFromPool(Content::Vehicles::Pursuer());
    pilot->Object().SetParent(car->Object(), Keep::LocalPose);
    pilot->InitChase(car->MainRigidbody());
    car->MainRigidbody()->SetVelocity({});
    ASSERT_TRUE(PassUntil([&] { return pilot->DriverExit; }, 10));
    const float stoppedAt = Vec3::Distance(car->Object().Position(), hero.Position());
    EXPECT_GT(stoppedAt, 90);

    Ref<Game::Enemy::HumanoidNPC> officer;
    ASSERT_TRUE(PassUntil(
        [&] {
            for (const auto& body : FindAllInScenes<Game::Enemy::HumanoidNPC>()) {
                const auto brain = body->CurrentController().As<Game::Enemy::SmartHumanoidController>();
                if (brain && brain->IsHaveTarget() && Vec3::Distance(body->Object().Position(), start) < 40)
                    officer = body;
            }
            return static_cast<bool>(officer);
        },
        8))
        << "nobody got out";
    const auto distance = [&] { return Vec3::Distance(officer->Object().Position(), hero.Position()); };
    ASSERT_TRUE(PassUntil([&] { return distance() < stoppedAt / 2; }, 25)) << distance() << " m off";
    hero.Face(officer->Object().Position());
    Shot("on his way");
    EXPECT_TRUE(PassUntil([&] { return distance() < 15; }, 25)) << distance() << " m off";
    const auto& health = *hero.Hero()->Health;
    EXPECT_TRUE(PassUntil([&] { return health.Current < health.Max; }, 15));
    hero.Face(officer->Object().Position());
    Shot("by him");
}

TEST_F(PlayVehicles, TheTankWrecksACarWithItsGun) {
    StartInCity();
    Board(Tank);
    const auto target = Spawn(Van, OnRunway(45, 12));
    Pass(1);
    for (int turn = 0; turn < 150; ++turn) {
        const SceneObject& view = Camera::Main()->Object();
        const Vec3 off = view.DirectionToLocal(target->Object().Position() + Vec3::Up - view.Position()).Normalized();
        MoveMouse(off.XY() * 60, FrameSeconds);
    }
    hero.Hold(HeroPilot::Control::Fire);
    Pass(0.25f);
    Shot("shot");
    EXPECT_TRUE(PassUntil([&] { return target->VehStatus()->IsDead(); }, 8));
    Pass(0.4f);
    Shot("hit");
    EXPECT_TRUE(HeroPilot::IsDriving());
    EXPECT_EQ(driver.Vehicle()->VehStatus()->HealthProcent(), 1);
}

TEST_F(PlayVehicles, ARammedCarSmokesBurnsExplodesOnceAndComesBackWhole) {
    StartInCity();
    BuildWall(40);
    Destroy(SceneObject::Find("ParkingPlaces"));  // Or one of them might get the body before the traffic does.
    const auto car = Board(Sedan);
    const auto status = car->VehStatus();
    int deaths = 0;
    status->DiedEvent.Add([&] { ++deaths; });
    const auto plume = [&] { return status->SmokePoint->GetComponentInChildren<ParticleEmitter>(); };

    // The crash table throws its sparks and debris where the car meets the wall.
    const auto crashPuffs = SceneObject::Find("Crashes")->GetComponentsInChildren<ParticleEmitter>();
    const auto puffing = [&] { return std::ranges::any_of(crashPuffs, &ParticleEmitter::IsPlaying); };
    ASSERT_FALSE(crashPuffs.empty());
    EXPECT_FALSE(puffing());
    for (int ram = 0; ram < 12 && status->HealthProcent() > 0.25f; ++ram) {
        EXPECT_EQ(static_cast<bool>(plume()), status->HealthProcent() <= 0.75f);
        const float health = status->Health->Current;
        driver.Steer(Vec2::Up);
        ASSERT_TRUE(PassUntil([&] { return status->Health->Current < health; }));
        if (ram == 0) EXPECT_TRUE(puffing());
        driver.Steer(-Vec2::Up);
        Pass(2);
        driver.Stop();
        Shot(fmt::format("ram{}", ram));
    }
    ASSERT_FALSE(status->IsDead()) << "the fire should leave time to get out";
    hero.Leave();
    hero.WalkTo(hero.Position() + Vec3(-10, 0, 12));
    hero.Face(car->Object().Position());
    Shot("burning");

    ASSERT_TRUE(PassUntil([&] { return status->IsDead(); }, 25));
    Pass(0.5f);
    Shot("explosion");
    Pass(4);
    Shot("wreck");
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(FindAllInScenes<DestroyedCar>().size(), 1u);

    const auto isInTraffic = [&] {
        return car->Object().IsActive() && car->GetComponentInChildren<Game::Traffic::TrafficDriver>() &&
               car->Speed() > 10;
    };
    Game::Traffic::TrafficManager::Instance()->MaxCountVehicles = 40;
    ASSERT_TRUE(PassUntil(isInTraffic, 90));
    const Vec3 joined = car->Object().Position();
    Pass(1);
    EXPECT_GT(Vec3::Distance(car->Object().Position(), joined), 1);
    EXPECT_EQ(status->HealthProcent(), 1);
    EXPECT_FALSE(plume());
    EXPECT_TRUE(car->SimpleModel->IsActive() && car->OnGround);
}

TEST_F(PlayVehicles, TheCruiserRiddenIntoAWallTakesTheBlowWithoutAnError) {
    StartInCity();
    const auto bike = Board(Motorbike);
    ASSERT_TRUE(bike->Controller()->GetComponent<MotorcycleController>());
    const auto wall = BuildWall(20);
    Contact contact;
    contact.OtherCollider = wall->GetComponentInChildren<Collider>();
    contact.OtherObject = contact.OtherCollider->Object();
    contact.PointCount = 1;
    contact.Point = bike->Object().Position();
    contact.Normal = -bike->Object().Forward();
    contact.RelativeVelocity = bike->Object().Forward() * -15;
    const float before = bike->VehStatus()->Health->Current;
    bike->WhenContactBegins(contact);
    EXPECT_FLOAT_EQ(bike->VehStatus()->Health->Current, before - 15 * bike->DamagePerSpeed);
    Pass(0.5f);
}

TEST_F(PlayVehicles, TheTankRaisesTrackDustOnlyWhileDrivenHoweverOftenItIsEntered) {
    StartInCity();
    const auto tank = Board(Tank);
    const auto dust = SceneObject::CreateTemplate("TrackDust");
    dust->AddComponent<AudioSource>();
    for (const auto& controller : {tank->Controller()->GetComponent<TankController>(),
                                   tank->VehicleControllerPrefab->GetComponent<TankController>()}) {
        ASSERT_TRUE(controller);
        controller->WheelSlipPrefab = dust;
    }
    const auto dustOnTheTank = [&] {
        int count = 0;
        for (const auto& source : tank->Object().GetComponentsInChildren<AudioSource>()) {
            count += source->Object().Name().starts_with("TrackDust");
        }
        return count;
    };
    const int wheels = SizeOf(tank->GetComponent<DrivableTank>()->WheelCollidersLeft) +
                       SizeOf(tank->GetComponent<DrivableTank>()->WheelCollidersRight);
    ASSERT_GT(wheels, 0);
    for (int ride = 0; ride < 3; ++ride) {
        hero.Leave();
        Pass(3);
        EXPECT_EQ(dustOnTheTank(), 0) << ride;
        hero.Enter(tank);
        EXPECT_EQ(dustOnTheTank(), wheels) << ride;
    }
}

TEST_F(PlayVehicles, AGarageWithNowhereNearTheHeroToGoStaysWhereItIs) {
    StartInCity();
    const auto garage = GarageManager::Instance();
    Ref<Game::Items::GameItemVehicle> offer;
    for (const auto& item : Game::Items::ItemsManager::Instance()->AllItems()) {
        if (!offer) offer = item.As<Game::Items::GameItemVehicle>();
    }
    ASSERT_TRUE(garage && offer);
    const Vec3 home = garage->GarageSensor->Object().Position();

    // High in the air no waypoint is near; in a closed room on the square every one is out of sight.
    const Vec3 square = Spots::Square() + Vec3(12, 0, 0);
    const auto room = SceneObject::Create("Room");
    for (const auto& [centre, size] : {std::pair{Vec3(3, 6, 0), Vec3(1, 12, 7)},
                                       {Vec3(-3, 6, 0), Vec3(1, 12, 7)},
                                       {Vec3(0, 6, 3), Vec3(7, 12, 1)},
                                       {Vec3(0, 6, -3), Vec3(7, 12, 1)},
                                       {Vec3(0, 12, 0), Vec3(7, 1, 7)}}) {
        Content::AddSolidBox(room, "Wall", Content::Layer::Building, square + centre, size);
    }
    const auto traffic = Waypoints::TrafficSystem::Instance();
    for (const Vec3 place : {home + Vec3(0, 400, 0), square}) {
        ASSERT_GT(Vec3::Distance(place, home), 50);
        hero.Place(place);
        Pass(0.2f);
        EXPECT_EQ(traffic->WaypointsWithin(place, 50).empty(), place != square);
        garage->SetVehicle(offer);  // Only the first call changes the model; the second brings the same back.
        garage->ResetVehicle(false);
        EXPECT_EQ(garage->GarageSensor->Object().Position(), home);
    }
}

class PlayPolice : public PlayVehicles {
protected:
    /// A police vehicle that never lets its crew out, and the pursuer at its controls.
    struct Gunship {
        Ref<DrivableVehicle> Body;
        Ref<Game::Vehicle::Autopilot> Pilot;
    };
    /// A police helicopter sent out from `offset` of him, with a pilot at its controls and its pursuer after him.
    Gunship APoliceHelicopterAfterHim(Vec3 offset) {
        return SentAfterHim(Content::Vehicles::PoliceHelicopter(), Content::Vehicles::HelicopterPursuer(),
                            {hero.Position() + offset, Quat::Identity});
    }

    /// A police tank sent along the road past his door, with a driver in its hatch and its pursuer after him.
    Gunship APoliceTankAfterHim() {
        // It comes along the kerb, where nothing is parked in its way.
        Testing::ClearParkingAround(hero.Position(), 60);
        return SentAfterHim(Content::Vehicles::PoliceTank(), Content::Vehicles::TankPursuer(), Spots::HomeStreetRoad());
    }

    /// A vehicle of the template from the pool at the pose, with a figure at its controls and a pursuer of the
    /// template after him.
    template <typename Body, typename Pursuer>
    static Gunship SentAfterHim(const Body& body, const Pursuer& pursuer, Pose at) {
        const auto pool = PoolManager::Instance();
        const auto vehicle = pool->GetFromPool(body, at.Position, at.Rotation);
        vehicle->SetAllowDummyDriver(true);
        vehicle->InitDummyDriver();
        const auto pilot = pool->GetFromPool(pursuer);
        pilot->Object().SetParent(vehicle->Object(), Keep::LocalPose);
        pilot->InitChase(vehicle->MainRigidbody());
        return {vehicle, pilot};
    }

    /// Five stars, and a hero who can take a long beating. The stars stay lit until `keepWanted` is cleared: they fade
    /// once the police have heard of no crime for a while, and with each that goes a helicopter or a tank goes home.
    void StartWanted(Pose spot) {
        StartHardy(spot);
        for (int crime = 0; crime < 5; ++crime) Game::Factions::FactionsManager::Instance()->CommitedACrime();
        ASSERT_TRUE(PassUntil([] { return Kr::Scripts::KrTrafficManager::Instance()->CurrStarsCount() >= 5; }, 1));
        keepWanted = true;
        lastCrime = Time::Now();
    }

    void RunFrame() override {
        PlayVehicles::RunFrame();
        constexpr float CrimeEvery = 10;  // Seconds, well within the police's attention.
        if (!keepWanted || Time::Now() - lastCrime < CrimeEvery) return;
        Game::Factions::FactionsManager::Instance()->CommitedACrime();
        lastCrime = Time::Now();
    }

    bool keepWanted = false;
    float lastCrime = 0;

    /// A hero at `spot` who can take a long beating, and no stars.
    void StartHardy(Pose spot) {
        StartInCity();
        hero.Place(spot);
        auto& health = *hero.Hero()->Health;
        health.Max = health.Current = 1e6f;
    }

    /// Seats a rogue robot car's pilot in `car` and sends it after the hero. When `dropDistance` is given, the car
    /// stands up as the robot only that near him.
    static Ref<Game::Vehicle::Autopilot> ChaseWith(const Ref<Game::Vehicle::DrivableVehicle>& car,
                                                   std::optional<float> dropDistance = {}) {
        const auto pilot = PoolManager::Instance()->GetFromPool(Content::Vehicles::RobotPursuer());
        pilot->Object().SetParent(car->Object(), Keep::LocalPose);
        if (dropDistance) pilot->MaxDistanceToDrop = *dropDistance;
        pilot->InitChase(car->MainRigidbody());
        return pilot;
    }

    template <class Pilot>
    static Ref<Pilot> Working() {
        for (const auto& pilot : FindAllInScenes<Pilot>()) {
            if (pilot->IsWorking() && pilot->Vehicle()) return pilot;
        }
        return nullptr;
    }
};

TEST_F(PlayPolice, AtFiveStarsAHelicopterHoversOverTheHeroAndFiresThenATankComes) {
    StartWanted({Spots::Square() + Vec3(8, 0, 8), {}});
    Ref<Kr::Scripts::AutopilotCopter> pilot;
    ASSERT_TRUE(PassUntil([&] { return (pilot = Working<Kr::Scripts::AutopilotCopter>()) != nullptr; }, 40));
    const auto helicopter = pilot->Vehicle();
    Pass(3);
    const float health = hero.Hero()->Health->Current;
    for (int second = 0; second < 8; ++second) {
        Pass(1);
        EXPECT_NEAR(helicopter->Object().Position().y, 40, 0.5f);
    }
    // The patrol crews who came first, or its fire, may knock him down, even as he looks up at it: he looks again once
    // he stands.
    for (int tries = 0;; ++tries) {
        ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 10)) << "The police keep him down";
        try {
            hero.AimAt(helicopter->Object().Position(), 5);
            break;
        } catch (const std::runtime_error&) {
            if (tries == 3 || HeroPilot::IsOnHisFeet()) throw;
        }
    }
    Shot("overhead");
    const Vec3 toHero = hero.Position() - helicopter->Object().Position();
    EXPECT_LT(Vec3::Angle(helicopter->Object().Forward().Flat(), toHero.Flat()), 10);
    EXPECT_LT(Vec3::Distance(helicopter->Object().Position().Flat(), hero.Position().Flat()), 60);
    EXPECT_LT(hero.Hero()->Health->Current, health);

    // The tank is the next in turn.
    const auto tankOut = [] {
        for (const auto& pilot : FindAllInScenes<Autopilot>()) {
            if (pilot->IsWorking() && pilot->Vehicle().Is<DrivableTank>()) return true;
        }
        return false;
    };
    EXPECT_TRUE(PassUntil(tankOut, 30));

    // His death calls the police off: the helicopter goes with its crew.
    keepWanted = false;
    HeroPilot::Hero()->OnHit(Game::Character::CharacterController::DamageType::Instant, nullptr, 1e7f, {}, {});
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 15));
    EXPECT_FALSE(helicopter->Object().IsActive());
    EXPECT_FALSE(Working<Kr::Scripts::AutopilotCopter>());
    EXPECT_FALSE(pilot->NavMeshAgent->Object().IsActive());
}

TEST_F(PlayPolice, ATankRunsTheHeroDownAndTurnsItsGunOnHim) {
    using namespace Content::CityPlan;
    StartWanted(Spots::HomeStreet());
    const auto [tank, pilot] = APoliceTankAfterHim();
    ASSERT_TRUE(tank->DummyDriver());

    const auto& tower = *tank.As<DrivableTank>()->Tower;
    const float health = hero.Hero()->Health->Current;
    ASSERT_TRUE(PassUntil([&] { return Vec3::Distance(tank->Object().Position(), hero.Position()) < 30; }, 30));
    EXPECT_TRUE(PassUntil([&] { return hero.Hero()->Health->Current < health; }, 10));
    const Vec3 toHero = hero.Position() - tower.Position();
    EXPECT_LT(Vec3::Angle(tower.Forward().Flat(), toHero.Flat()), 35);
    hero.Face(tank->Object().Position());
    Shot("under fire");
    EXPECT_FALSE(pilot->DriverExit);

    // Off the chase, the tank gives its shell launcher back to the pool.
    const auto launchers = [&] {
        return tank->Object().GetComponentsInChildren<Game::Weapons::RangeWeaponProjectile>(Inactive::Include).size();
    };
    ASSERT_EQ(launchers(), 1u);
    pilot->DeInit();
    EXPECT_EQ(launchers(), 0u);
}

TEST_F(PlayPolice, ARogueCarStopsByTheHeroAndStandsUpAsARobotWhoFightsHim) {
    using namespace Content::CityPlan;
    StartHardy(Spots::HomeStreet());
    Testing::StopTraffic();
    Testing::ClearParkingAround(hero.Position(), 120);
    const Pose road = Spots::HomeStreetRoad();
    const auto car = PoolManager::Instance()->GetFromPool(Content::RogueRobotCar(), road.Position, road.Rotation);
    ChaseWith(car);

    // Where an officer would get out, the car stands up as the robot.
    Vec3 stop;
    ASSERT_TRUE(PassUntil(
        [&] {
            if (!car->Object().IsActive()) return true;
            stop = car->Object().Position();
            return false;
        },
        40));
    EXPECT_LT(Vec3::Distance(stop, hero.Position()), 35);
    Ref<::Transformer> robot;
    for (const auto& candidate : FindAllInScenes<::Transformer>()) {
        if (!candidate->isPlayer) robot = candidate;
    }
    ASSERT_TRUE(robot);
    EXPECT_LT(Vec3::Distance(robot->Object().Position(), stop), 4);
    Pass(0.6f);
    hero.Face(robot->Object().Position());
    Shot("risen");
    const auto& health = *hero.Hero()->Health;
    EXPECT_TRUE(PassUntil([&] { return health.Current < health.Max; }, 30));
    Shot("fighting");
    EXPECT_EQ(robot->currentForm, TransformerForm::Robot);
}

// A rogue car may be boarded in the middle of its chase. Its pilot lets go as the hero makes for the door, so the car
// neither drives on against his steering nor stands up as a robot under him.
TEST_F(PlayPolice, ARogueCarTakenInItsChaseIsTheHerosToSteer) {
    StartInCity();
    const auto car = PoolManager::Instance()->GetFromPool(Content::RogueRobotCar(), OnRunway(20), Quat::FromYaw(90));
    // He stands just ahead of its nose, facing it, so that it holds back: it is to stand up as a robot only by his
    // side.
    hero.Place(car->Object().PointToWorld({1.2f, 0, 4.5f}), car->Object().Euler().y + 180);
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    ASSERT_TRUE(PassUntil([&] { return interactions->LastDrivableVehicle() == car; }, 2));
    const auto pilot = ChaseWith(car, 0);
    car->MainRigidbody()->SetVelocity({});
    hero.Enter(car);
    Pass(1);
    Shot("taken");
    // He sits in it, and is not left standing at its door: no clip takes him into a robot's car.
    EXPECT_LT(car->Object().PointToLocal(hero.Hero()->GetHips()->Position()).Flat().Length(), 0.8f);
    EXPECT_FALSE(car->AutoPilot());
    EXPECT_FALSE(pilot->IsWorking());
    EXPECT_FALSE(pilot->Object().IsUnder(car->Object()));

    driver.DriveTo(OnRunway(90, 15));
    driver.DriveTo(OnRunway(140, -10));
    driver.Stop();
    Pass(2);
    Shot("steered");
    EXPECT_TRUE(car->Object().IsActive());
    EXPECT_TRUE(HeroPilot::IsDriving());
    EXPECT_LT(car->MainRigidbody()->Velocity().Length(), 0.5f);
    EXPECT_LT(Vec3::Distance(car->Object().Position(), OnRunway(140, -10)), 15);
    for (const auto& robot : FindAllInScenes<::Transformer>()) EXPECT_TRUE(robot->isPlayer);
    hero.Leave();

    // Left behind out of sight, the car goes back to the pool, as nobody else would ever take it back.
    hero.Place({Spots::Square(), {}});
    EXPECT_TRUE(PassUntil([&] { return !car->Object().IsActive(); }, 5));
}

TEST_F(PlayPolice, ARogueCarSentOffAlongAnotherStreetDrivesRoundByTheRoadsToTheHero) {
    using namespace Content::CityPlan;
    StartHardy(Spots::HomeStreet());
    // Nothing drives or stands parked in its way: what it has to find its way round is the block of houses, and the
    // lamp posts along the kerbs.
    Testing::StopTraffic();
    Testing::ClearParkingAround(hero.Position(), 200);
    const auto amongTheHouses = [](Vec3 position) {
        return std::ranges::any_of(Blocks(), [&](const Block& block) {
            return block.Inner().Contains({position.x, position.z});
        });
    };
    // He runs laps of the road in front of his pavement, where no lamp post, bin or passer-by is in his way, and is up
    // to speed before the car sets off. A hero slower than a walk and off its nose has reached it wherever it is: it
    // stops there, a block or two away, once it is slower than 18 km/h (backing counts), and stands up as the robot.
    const std::array laps{Spots::Home().Forecourt(14, 10).Position, Spots::Home().Forecourt(14, 30).Position,
                          Spots::Home().Forecourt(20, 30).Position, Spots::Home().Forecourt(20, 10).Position};
    std::size_t corner = 0;
    hero.Face(laps.at(corner));
    hero.Steer(Vec2::Up);
    const auto pace = [&] {
        return hero.Hero()->Object().GetComponent<CharacterCapsule>()->Velocity().Flat().Length() * Driving::KmhPerMps;
    };
    ASSERT_TRUE(PassUntil([&] { return pace() > 10; }, 2));

    // Two streets south of him, heading west: the straight way to him crosses a block of houses, and lamp posts stand
    // along its kerb.
    const Pose lane = Spots::TwoStreetsSouth();
    const auto car = PoolManager::Instance()->GetFromPool(Content::RogueRobotCar(), lane.Position, lane.Rotation);
    ChaseWith(car);
    Vec3 offRoad;
    Vec3 last = car->Object().Position();
    bool near = false;
    float slowest = pace();
    for (const float until = Time::Now() + 40; !near && car->Object().IsActive() && Time::Now() < until;) {
        Pass(0.1f);
        if (!car->Object().IsActive()) break;
        last = car->Object().Position();
        near = Vec3::Distance(last.Flat(), hero.Position().Flat()) < 30;
        if (!near && amongTheHouses(last) && offRoad == Vec3::Zero) offRoad = last;
        slowest = std::min(slowest, pace());
        // He turns for the next corner a metre before he is level with this one.
        const Vec3 from = laps.at((corner + laps.size() - 1) % laps.size());
        const Vec3 to = laps.at(corner);
        if (Vec3::Dot((hero.Position() - to).Flat(), (to - from).Flat().Normalized()) > -1) {
            corner = (corner + 1) % laps.size();
            hero.Face(laps.at(corner));
        }
    }
    EXPECT_GT(slowest, Autopilot::MaxTargetVelocityToDrop) << "he slowed on his laps, so the car could stop far off";
    // He turns to it and runs on, so that it comes on into sight.
    if (near) {
        hero.Face(car->Object().Position());
        PassUntil(
            [&] { return !car->Object().IsActive() || Vec3::Distance(car->Object().Position(), hero.Position()) < 12; },
            3);
        hero.Face(car->Object().Position());
        Shot("came round");
    }
    hero.Steer({});
    EXPECT_TRUE(near) << "the car " << (car->Object().IsActive() ? "is still at " : "stood up at ") << last.x << ", "
                      << last.z;
    EXPECT_EQ(offRoad, Vec3::Zero) << "the car drove in among the houses at " << offRoad.x << ", " << offRoad.z;
}

TEST_F(PlayPolice, ARogueCarThatRanIntoAWallBacksAwayFromItToTryAgain) {
    StartHardy({OnRunway(75, -35), {}});
    // The navigation mesh knows nothing of the wall, so the car's way to him runs through it.
    const auto wall = BuildWall(40);
    const auto car = PoolManager::Instance()->GetFromPool(Content::RogueRobotCar(), OnRunway(20), Quat::FromYaw(90));
    const auto pilot = ChaseWith(car);

    const auto& body = *car->MainRigidbody();
    ASSERT_TRUE(PassUntil([&] { return body.Position().x > OnRunway(30).x && body.Velocity().Length() < 0.2f; }, 5));
    const Vec3 stop = body.Position();
    const float heading = body.Rotation().Euler().y;
    // With its wheels turned towards the hero it pushes at the wall and counts itself stuck. Twice it backs out,
    // turning away from its wish, and pulls forward the other way; each time its nose swings further from the wall.
    // (Once its nose has swung well away from him as he stands there, it may stand up as the robot.)
    float backing = 0;
    float pulling = 0;
    for (const float end = Time::Now() + 13; Time::Now() < end;) {
        PassFrames();
        const float ahead = Vec3::Dot(body.Velocity(), body.Rotation() * Vec3::Forward);
        backing = std::min(backing, ahead);
        pulling = std::max(pulling, ahead);
    }
    EXPECT_LT(backing, -0.3f);
    EXPECT_GT(pulling, 1);
    EXPECT_GT(std::abs(Math::DeltaAngle(heading, body.Rotation().Euler().y)), 25);
    EXPECT_GT(Vec3::Distance(body.Position(), stop), 1);
    EXPECT_TRUE(pilot->IsWorking());
    hero.Face(body.Position());
    Shot("backing out");
    Destroy(wall);
}

TEST_F(PlayPolice, AHelicopterPilotTakenAgainFromThePoolFollowsTheHeroAgain) {
    StartInCity();
    hero.Place({Spots::Square() + Vec3(8, 0, 8), {}});
    const auto pool = PoolManager::Instance();
    Ref<Autopilot> firstPilot;
    for (int chase = 0; chase < 2; ++chase) {
        SCOPED_TRACE(chase);
        const Vec3 start = hero.Position() + Vec3(80, 0, chase == 0 ? 40 : -40);
        const auto helicopter = pool->GetFromPool(Content::Vehicles::PoliceHelicopter(), start, Quat::Identity);
        helicopter->SetAllowDummyDriver(true);
        helicopter->InitDummyDriver();
        const auto pilot = pool->GetFromPool(Content::Vehicles::HelicopterPursuer());
        if (chase == 0) firstPilot = pilot;
        EXPECT_EQ(pilot, firstPilot) << "the pool should hand out the same pilot again";
        pilot->Object().SetParent(helicopter->Object(), Keep::LocalPose);
        pilot->InitChase(helicopter->MainRigidbody());

        const auto off = [&] { return Vec3::Distance(helicopter->Object().Position().Flat(), hero.Position().Flat()); };
        const float away = off();
        EXPECT_TRUE(PassUntil([&] { return off() < away - 30; }, 20));
        pilot->DeInit();
        pool->ReturnToPool(pilot);
        pool->ReturnToPool(helicopter);
        Pass(0.5f);
    }
}

TEST_F(PlayPolice, AHelicopterWhosePilotIsShotHoversOnInSightAndGoesOutOfIt) {
    StartInCity();
    hero.Place({Spots::Park() + Vec3(8, 0, 8), {}});
    const auto pool = PoolManager::Instance();
    const auto [helicopter, pilot] = APoliceHelicopterAfterHim({60, 0, 60});
    ASSERT_TRUE(helicopter->DummyDriver());
    Pass(1);

    helicopter->DummyDriver()->DriverStatus->OnHit(Game::Character::CharacterController::DamageType::Instant,
                                                   hero.Hero(), 1e5f, {}, {});
    Pass(0.2f);
    EXPECT_TRUE(pilot->DriverWasKilled);
    hero.AimAt(helicopter->Object().Position(), 5);
    Shot("pilot shot");
    Pass(4);
    EXPECT_TRUE(helicopter->Object().IsActive());
    EXPECT_NEAR(helicopter->Object().Position().y, 40, 0.5f);

    hero.Face(hero.Position() * 2 - helicopter->Object().Position());
    EXPECT_TRUE(PassUntil([&] { return !helicopter->Object().IsActive(); }, 8));
    // The pilot goes back with it, and so is not carried into the copter's next loan.
    EXPECT_FALSE(pool->PrefabOf(pilot));
    EXPECT_FALSE(pilot->Object().IsUnder(helicopter->Object()));
    EXPECT_FALSE(helicopter->AutoPilot());
}

TEST_F(PlayPolice, NowAndThenThreeRogueCarsComeOutOfTheTraffic) {
    using namespace Content::CityPlan;
    StartInCity();
    hero.Place(Spots::HomeStreet());
    const auto& health = *hero.Hero()->Health;
    const auto rogues = [] {
        int count = 0;
        for (const auto& pilot : FindAllInScenes<TransformerAutopilot>()) count += pilot->IsWorking();
        return count;
    };
    const auto robots = [] {
        int count = 0;
        for (const auto& robot : FindAllInScenes<::Transformer>()) count += !robot->isPlayer;
        return count;
    };
    // They keep away until the city's time between two packs has passed once.
    const float firstPack = Game::Traffic::TrafficManager::Instance()->TransformerSpawnCooldown;
    ASSERT_GT(firstPack, 20);
    Pass(firstPack - 10);
    EXPECT_EQ(rogues() + robots(), 0);
    // The street is clear of parked cars, and the traffic's cars about him make room for the pack, which comes out of
    // the traffic that is sent afresh. They keep making room until it is due, as the traffic fills up again within
    // seconds and takes no more cars while it is full.
    Testing::ClearParkingAround(hero.Position(), 60);
    ASSERT_TRUE(PassUntil(
        [&] {
            Testing::ClearTrafficCarsAround(hero.Position(), 250);
            return rogues() > 0;
        },
        30));
    // The pack may come out on lanes as far as the cleared ring and heading away from him, and then turns into robots
    // there and walks the rest, which takes one from 250 m more than a minute. The ring is kept clear of the traffic
    // all the while: a robot that a car runs into goes for its driver, and on a draw where two did so 80 m from him,
    // they beat at the cars for the rest of the minute and a half and never reached him.
    int most = 0;
    const bool hurt = PassUntil(
        [&] {
            Testing::ClearTrafficCarsAround(hero.Position(), 250);
            most = std::max(most, rogues() + robots());
            return health.Current < health.Max;
        },
        90);
    EXPECT_TRUE(hurt);
    Shot("a rogue");
    EXPECT_GE(most, 2);
    EXPECT_LE(most, 3);
}

struct GunshipOut {
    const char* Name;
    bool Tank;      ///< Else a helicopter.
    int Crews;      ///< The patrol crews out besides it.
    float AtLeast;  ///< Seconds that a hero in the open lives through.
};

class PlayPoliceGunship : public PlayPolice, public testing::WithParamInterface<GunshipOut> {};

// The turns of the helicopter and of the tank among the police lists come at one star as at five: alone, the one car
// that a star sends, or with the two crews that three stars send besides. Sent after a newcomer who stands in the
// open, its gun hurts him soon and kills him if he stays there, but not before he has had time to see it and get out
// of its way.
TEST_P(PlayPoliceGunship, ItsGunGivesAHeroInTheOpenTimeToGetOutOfItsWay) {
    const GunshipOut& out = GetParam();
    StartInCity();
    hero.Place(out.Tank ? Spots::HomeStreet() : Pose{Spots::Square() + Vec3(8, 0, 8), {}});
    // Its shells come slowly enough for a car or a passer-by to take their toll of him as well, and a passer-by who
    // steps into their way takes one meant for him, or stops him short where a shell throws him. The crowd fills up
    // again out of sight, so the walkers are kept clear of him all through.
    const auto keepClear = [&] {
        if (out.Tank) Testing::ClearWalkersAround(hero.Position(), 60);
    };
    if (out.Tank) Testing::StopTraffic();
    keepClear();
    const auto [gunship, pilot] = out.Tank ? APoliceTankAfterHim() : APoliceHelicopterAfterHim({80, 0, 40});
    if (out.Crews > 0) Testing::FixStars(out.Crews);

    struct Hits {
        double First = -1;
        float FromIt = 0;
        float FromOthers = 0;
    };
    const auto hits = std::make_shared<Hits>();
    hero.Hero()->DamageEvent.Add([=](float damage, Ref<Game::Character::CharacterController::HitEntity> attacker) {
        const bool fromIt = attacker && attacker->GetComponentInParent<DrivableVehicle>() == gunship;
        if (fromIt && hits->First < 0) hits->First = Time::Now();
        (fromIt ? hits->FromIt : hits->FromOthers) += damage;
    });
    const double start = Time::Now();
    ASSERT_TRUE(PassUntil(
        [&] {
            keepClear();
            return hits->First >= 0;
        },
        out.Tank ? 30 : 10))
        << "It never hit him";
    Shot("under fire");
    const bool died = PassUntil(
        [&] {
            keepClear();
            return hero.Hero()->IsDead();
        },
        60);
    const double lived = Time::Now() - hits->First;
    fmt::print(
        "{}: first hit {:.1f} s after it set off, dead {:.1f} s after it; {:.0f} damage from it, {:.0f} from the "
        "crews\n",
        out.Name, hits->First - start, lived, hits->FromIt, hits->FromOthers);
    // He heals between hits, so that one which takes long enough to kill him may see out the minute; in that time it
    // still deals him more than all his health.
    const float full = hero.Hero()->Health->Max;
    EXPECT_TRUE(died || hits->FromIt > full)
        << "A hero who stays in the open lives through it, and it dealt him only " << hits->FromIt << " of " << full;
    if (died) EXPECT_GE(lived, out.AtLeast) << "He has no time to get out of its way";
}

INSTANTIATE_TEST_SUITE_P(, PlayPoliceGunship,
                         testing::Values(GunshipOut{"HelicopterAlone", false, 0, 12},
                                         GunshipOut{"HelicopterWithTwoCrews", false, 2, 8},
                                         GunshipOut{"TankAlone", true, 0, 8}),
                         [](const auto& run) { return std::string(run.param.Name); });

/// A police vehicle whose crew stays aboard all through its chase.
struct CrewAboard {
    const char* Name;
    Ref<Autopilot> (*Pursuer)();
    Pose (*Where)();  ///< Where the hero waits for it, in sight of it as it comes.
};

class PlayPoliceCrewAboard : public PlayPolice, public testing::WithParamInterface<CrewAboard> {
protected:
    /// A hardy hero, after whom the police send only this kind of vehicle.
    void StartWithOnlyThisPursuer() {
        StartHardy(GetParam().Where());
        Testing::ClearParkingAround(hero.Position(), 60);
        auto& lists = Police()->m_CopsSpawnList.m_Details;
        pursuer = GetParam().Pursuer();
        const auto kind =
            std::ranges::find_if(lists, [&](const auto& list) { return list->m_AutoPilotPrefab == pursuer; });
        ASSERT_NE(kind, lists.end());
        lists.assign(lists.size(), Ref<Game::Traffic::SpawnVehicleList>(*kind));
    }

    static Ref<Kr::Scripts::KrTrafficManager> Police() { return Kr::Scripts::KrTrafficManager::Instance(); }

    /// The pursuers of this kind that are out in a vehicle, chasing him or not.
    std::vector<Ref<Autopilot>> Out() const {
        std::vector<Ref<Autopilot>> pilots;
        for (const auto& pilot : FindAllInScenes<Autopilot>()) {
            if (pilot->Vehicle() && PoolManager::Instance()->PrefabOf(pilot) == pursuer->Object())
                pilots.push_back(pilot);
        }
        return pilots;
    }

    int Chasing() const { return static_cast<int>(std::ranges::count_if(Out(), &Autopilot::IsWorking)); }

    /// He looks at the vehicle of `pilot`, once he is on his feet: the police may knock him down as he turns. False
    /// when it has gone meanwhile, as one sent home does out of the camera's view while he lies.
    bool LookAt(const Ref<Autopilot>& pilot) {
        for (int tries = 0;; ++tries) {
            EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 10)) << "The police keep him down";
            if (!pilot->Vehicle()) return false;
            try {
                hero.AimAt(pilot->Vehicle()->Object().Position(), 5);
                return true;
            } catch (const std::runtime_error&) {
                if (tries == 3 || HeroPilot::IsOnHisFeet()) throw;
            }
        }
    }

    /// The one of `pilots` still out and whole that is nearest him.
    Ref<Autopilot> Nearest(const std::vector<Ref<Autopilot>>& pilots) const {
        Ref<Autopilot> nearest;
        float best = 1e9f;
        for (const auto& pilot : pilots) {
            if (!pilot->Vehicle() || pilot->Vehicle()->VehStatus()->IsDead()) continue;
            const float off = Vec3::Distance(pilot->Vehicle()->Object().Position(), hero.Position());
            if (off < best) std::tie(nearest, best) = std::tuple(pilot, off);
        }
        return nearest;
    }

    /// Whether the camera shows `vehicle`: it is ahead of it and within the distance at which the city keeps track
    /// of what it shows of a vehicle. His aim does not count: lying after a shell he cannot turn the view.
    static bool InSight(const Ref<DrivableVehicle>& vehicle) {
        constexpr float Range = 150;  // Metres, short of the farthest band in which vehicles are watched.
        constexpr float Margin = 1;   // Metres inside the edges of the view.
        const auto camera = Camera::Main();
        const Vec3 middle = vehicle->Object().Position();
        return Vec3::Distance(middle, camera->Object().Position()) < Range &&
               camera->ViewFrustum().Intersects(middle, -Margin);
    }

    /// How many of the vehicles watched went back to the pool, and how many of those the camera showed as they went,
    /// but for the wrecks: a tank's shell fired at him may destroy another tank in its way, whose wreck goes a little
    /// later wherever it lies.
    struct Going {
        int Watched = 0;
        int Went = 0;
        int InSight = 0;
    };

    /// Watches the vehicles of `pilots` go back to the pool.
    std::shared_ptr<Going> WatchGoing(const std::vector<Ref<Autopilot>>& pilots) {
        auto going = std::make_shared<Going>();
        for (const auto& pilot : pilots) {
            if (const auto vehicle = pilot->Vehicle()) {
                going->Watched +=
                    PoolManager::Instance()->AddBeforeReturnEvent(vehicle, [vehicle, going](Ref<SceneObject>) {
                        ++going->Went;
                        going->InSight += !vehicle->VehStatus()->IsDead() && InSight(vehicle);
                    });
            }
        }
        return going;
    }

    Ref<Component> pursuer;
};

// Nothing ends the chase of a crew that never gets out but the stars. Each star that goes sends one of them home: it
// holds its fire, hands its place among the police back at once and leaves once out of sight, so that the next crime
// brings the police again. A shell fired before the last star went may have floored him: what the camera shows, not
// where he aims, is what he sees of them.
TEST_P(PlayPoliceCrewAboard, EachStarThatGoesSendsOneHomeAndTheNextCrimeBringsThePoliceAgain) {
    ASSERT_NO_FATAL_FAILURE(StartWithOnlyThisPursuer());
    const auto police = Police();
    const auto hurtBy = std::make_shared<OrderedMap<Ref<DrivableVehicle>, float>>();
    hero.Hero()->DamageEvent.Add([=](float damage, Ref<Game::Character::CharacterController::HitEntity> attacker) {
        if (const auto vehicle = attacker ? attacker->GetComponentInParent<DrivableVehicle>() : nullptr)
            (*hurtBy)[vehicle] += damage;
    });

    const auto factions = Game::Factions::FactionsManager::Instance();
    factions->CommitedACrime();
    factions->CommitedACrime();
    ASSERT_TRUE(PassUntil([&] { return Chasing() == 2; }, 20));
    const auto first = Out();
    EXPECT_TRUE(PassUntil([&] { return !hurtBy->empty(); }, 20)) << "Neither came within range of him";
    LookAt(first.front());
    Shot("two on his tail");
    // From here on, none goes while the camera shows it, whatever he is doing.
    const auto going = WatchGoing(first);
    EXPECT_EQ(going->Watched, std::ssize(first)) << "Its vehicle is not the pool's";

    // Twenty seconds after the last crime the stars begin to fade.
    ASSERT_TRUE(PassUntil([&] { return police->CurrStarsCount() == 1; }, 30));
    Pass(0.5f);
    ASSERT_EQ(police->CurrStarsCount(), 1);
    EXPECT_EQ(Chasing(), 1);
    EXPECT_EQ(police->CopsVehicleCount(), 1);

    // He keeps the nearest in view as the last star goes.
    if (const auto nearest = Nearest(first)) LookAt(nearest);
    ASSERT_TRUE(PassUntil([&] { return police->CurrStarsCount() == 0; }, 10));
    Pass(0.5f);
    EXPECT_EQ(Chasing(), 0);
    EXPECT_EQ(police->CopsVehicleCount(), 0);
    hurtBy->clear();
    // In his sight, they stay where they are. Once on his feet he looks at the nearest still out; those that the
    // camera did not show while he lay may have gone meanwhile, and one too far off to show goes whatever he does.
    Ref<Autopilot> watched;
    while (!watched && Nearest(first)) {
        const auto nearest = Nearest(first);
        if (!LookAt(nearest)) continue;
        if (!InSight(nearest->Vehicle())) break;
        watched = nearest;
    }
    Pass(5);
    Shot("sent home");
    EXPECT_TRUE(hurtBy->empty()) << "It fires on after the stars are gone";
    if (watched) EXPECT_TRUE(watched->Vehicle()) << "It went home as he looked at it";
    if (watched && watched->Vehicle()) EXPECT_TRUE(InSight(watched->Vehicle())) << "The camera does not show it";

    // He turns his back on them and runs a few steps, as one that stands close behind him still shows at the edge of
    // the view, and they go.
    for (const auto& pilot : first) {
        if (pilot->Vehicle()) {
            hero.Face(hero.Position() * 2 - pilot->Vehicle()->Object().Position());
            hero.Steer(Vec2::Up);
            Pass(1.5f);
            hero.Steer({});
        }
        EXPECT_TRUE(PassUntil([&] { return !pilot->Vehicle(); }, 8)) << "It stays out";
    }
    EXPECT_TRUE(Out().empty());
    EXPECT_EQ(police->CopsVehicleCount(), 0);
    EXPECT_EQ(going->Went, going->Watched) << "One went otherwise than back to the pool";
    EXPECT_EQ(going->InSight, 0) << "One went home while the camera showed it";

    factions->CommitedACrime();
    EXPECT_TRUE(PassUntil([&] { return Chasing() == 1; }, 12)) << "No police come for the next crime";
}

// One sent home stays off duty: when the stars come back, the police send another in its place, and it does not
// come back to the chase while it is still about. A crew killed once it was sent home hands back no second place,
// which would let one police vehicle more out than the stars allow.
TEST_P(PlayPoliceCrewAboard, OneSentHomeStaysOffDutyWhenTheStarsComeBackAndGivesUpItsPlaceOnce) {
    ASSERT_NO_FATAL_FAILURE(StartWithOnlyThisPursuer());
    const auto police = Police();
    // The one sent last, of those at work, that is not `other`.
    const auto lastSent = [&](const Ref<Autopilot>& other) {
        Ref<Autopilot> found;
        for (const auto& pilot : Out()) {
            if (pilot != other && pilot->IsWorking()) found = pilot;
        }
        return found;
    };
    Testing::FixStars(2);
    ASSERT_TRUE(PassUntil([&] { return Chasing() == 1; }, 20));
    const auto sentFirst = Out().front();
    ASSERT_TRUE(PassUntil([&] { return Chasing() == 2; }, 20));
    const auto home = lastSent(sentFirst);
    ASSERT_TRUE(home);
    const auto wentBack = std::make_shared<bool>(false);
    PoolManager::Instance()->AddBeforeReturnEvent(home->Vehicle(), [wentBack](Ref<SceneObject>) { *wentBack = true; });

    Testing::FixStars(1);
    Pass(0.5f);
    EXPECT_EQ(Chasing(), 1);
    EXPECT_TRUE(sentFirst->IsWorking());
    EXPECT_TRUE(*wentBack || !home->IsWorking());
    EXPECT_EQ(police->CopsVehicleCount(), 1);

    bool backOnDuty = false;
    Testing::FixStars(2);
    EXPECT_TRUE(PassUntil(
        [&] {
            backOnDuty |= !*wentBack && home->IsWorking();
            return Chasing() == 2;
        },
        12))
        << "No police come for the star that came back";
    EXPECT_FALSE(backOnDuty);
    EXPECT_EQ(police->CopsVehicleCount(), 2);
    if (const auto next = lastSent(sentFirst)) LookAt(next);
    Shot("another in its place");

    // The one just sent goes home in its turn, and its crew is killed before it has gone.
    const auto next = lastSent(sentFirst);
    ASSERT_TRUE(next);
    Testing::FixStars(1);
    Pass(0.05f);
    ASSERT_FALSE(next->IsWorking());
    ASSERT_TRUE(next->SeatedDriver());
    next->SeatedDriver()->OnHit(Game::Character::CharacterController::DamageType::Instant, nullptr, 1e7f, {}, {});
    EXPECT_TRUE(next->DriverWasKilled);
    Pass(0.5f);
    EXPECT_EQ(police->CopsVehicleCount(), 1);
    Pass(police->CopsSpawnCooldown + 1);
    EXPECT_EQ(Chasing(), 1);
}

INSTANTIATE_TEST_SUITE_P(, PlayPoliceCrewAboard,
                         testing::Values(CrewAboard{"Helicopter", &Content::Vehicles::HelicopterPursuer,
                                                    +[] {
                                                        return Pose{Spots::Square() + Vec3(8, 0, 8), {}};
                                                    }},
                                         CrewAboard{"Tank", &Content::Vehicles::TankPursuer, &Spots::HomeStreet}),
                         [](const auto& run) { return std::string(run.param.Name); });

}  // namespace
