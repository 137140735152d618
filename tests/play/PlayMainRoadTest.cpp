#include "content/city/Places.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/drivers/PoliceSiren.h"
#include "pilot/DrivingPilot.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Police.h"
#include "play/support/Spots.h"
#include "play/support/Steps.h"
#include "play/support/Street.h"
#include "play/support/Surroundings.h"

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using namespace Content;
using Game::Character::PlayerInfoManager;
using Game::Enemy::BaseNPC;
using Game::Traffic::TrafficDriver;
using Game::Vehicle::DrivableVehicle;
using Tools::HeroPilot;
using Control = HeroPilot::Control;
using Brain = BaseNPC::NPCControllerType;
using Testing::MoneyNearHero;
using Testing::OffsetFromCentreLine;
using Testing::ShootAPedestrian;
using Testing::WaitsAtRed;
using Testing::Walkers;

Vec3 Here() {
    return HeroPilot::Position();
}

Vec3 PlaceOf(const Component& component) {
    return component.Object().Position();
}

class PlayMainRoad : public Testing::PlayTest, public testing::WithParamInterface<HeroPilot::Device> {
protected:
    HeroPilot hero{*this, GetParam()};
};

TEST_P(PlayMainRoad, TheCameraFollowsHimAndKeepsOutOfWalls) {
    StartInCity();
    const Places::Landmark& home = Spots::Home();
    hero.WalkTo(home.Forecourt(8, -6).Position);
    Shot("street");
    EXPECT_LT(Vec3::Distance(PlaceOf(*Camera::Main()), Here()), 6);

    hero.WalkTo(home.Forecourt(0.8f, -6).Position);
    hero.Face(home.Parking(-6).Position);
    Pass(0.5f);
    Shot("back-to-the-wall");
    EXPECT_FALSE(Physics::AnyInSphere(PlaceOf(*Camera::Main()), 0.1f, Mask::SightBlockers));
}

TEST_P(PlayMainRoad, CarsKeepTheirLanesAndStopAtRedAndPeopleKeepToThePavements) {
    StartInCity();
    int inLane = 0, astray = 0, waitingAtRed = 0, walking = 0;
    for (int second = 0; second < 90; ++second) {
        Pass(1);
        for (const Ref<TrafficDriver>& driver : FindAllInScenes<TrafficDriver>()) {
            const auto car = driver->GetComponentInParent<DrivableVehicle>();
            if (!car) continue;
            const auto offset = OffsetFromCentreLine(PlaceOf(*car), car->Object().Forward());
            if (offset) ++(std::abs(*offset - CityPlan::LaneOffset) < 1.2f ? inLane : astray);
            waitingAtRed += WaitsAtRed(*car);
        }
        for (const Ref<BaseNPC>& person : Walkers()) {
            const auto ground = Physics::Raycast({PlaceOf(*person) + Vec3::Up, Vec3::Down}, 2, Mask::Scenery);
            ASSERT_TRUE(ground && ground->Object->Tag() != "Road") << testing::PrintToString(PlaceOf(*person));
            ++walking;
        }
    }
    EXPECT_GT(inLane, 200);
    EXPECT_LT(astray, inLane / 20);
    EXPECT_GT(waitingAtRed, 20);
    EXPECT_GT(walking, 90 * 30);
}

TEST_P(PlayMainRoad, AShootingScattersTheStreetAndBringsThePolice) {
    StartInCity();
    Pass(3);
    // The police come once he waits for them, and so the first in turn comes, a patrol car: sent while he shot, as
    // when the victim ran and he kept after him for 20 s, three crews came and went, and the fourth in turn was the
    // helicopter, which hovers 40 m off.
    Testing::SendNoPolice();
    ASSERT_TRUE(ShootAPedestrian(hero));
    Shot("shooting");
    EXPECT_TRUE(std::ranges::any_of(FindAllInScenes<Joint>(), [](const auto& joint) {
        return joint->Object().Name() == "head" && Vec3::Distance(PlaceOf(*joint), Here()) < 15;
    })) << "No ragdoll lies here";
    EXPECT_TRUE(std::ranges::any_of(FindAllInScenes<BaseNPC>(), [](const Ref<BaseNPC>& person) {
        return person->StatusNpc->Faction == Game::Factions::Faction::Civilian &&
               person->CurrentControllerType() == Brain::Smart;
    })) << "Nobody flees";
    EXPECT_TRUE(PassUntil([] { return Kr::Scripts::KrTrafficManager::Instance()->CurrStarsCount() >= 1; }, 3));
    // He waits for them on the home street's pavement, where they come along the street. Where the shooting took
    // him, as by the home's door, its parked cars and its block may stand between him and every road in reach that
    // the camera does not show, and on some draws no car could set off for him at all.
    hero.Place(Spots::HomeStreet());
    Testing::SendPoliceAgain();

    // A police car drives up to him, or stops for him where he stands beside it, and its officer comes on foot.
    Vec3 police;
    const auto policeAreNear = [&] {
        const auto near = [&](const Component& one) {
            police = PlaceOf(one);
            return Vec3::Distance(police, Here()) < 35;
        };
        return std::ranges::any_of(FindAllInScenes<Game::Vehicle::PoliceSiren>(),
                                   [&](const auto& siren) { return near(*siren); }) ||
               std::ranges::any_of(FindAllInScenes<Game::Enemy::HumanoidNPC>(), [&](const auto& officer) {
                   return officer->freeCopSlotOnDeinit() && officer->Object().IsActiveInScene() && near(*officer);
               });
    };
    EXPECT_TRUE(PassUntil(policeAreNear, 45));
    hero.Face(police);
    Shot("police");
}

TEST_P(PlayMainRoad, HePullsADriverOutAndDrivesRoundTheBlock) {
    StartInCity();
    // The star that the theft earns him brings a police crew, whose car sets off far enough from him not to run into
    // his.
    Ref<DrivableVehicle> car;
    const auto findACarAtRed = [&] {
        for (const Ref<DrivableVehicle>& candidate : FindAllInScenes<DrivableVehicle>()) {
            if (candidate->DummyDriver() && WaitsAtRed(*candidate)) car = candidate;
        }
        return static_cast<bool>(car);
    };
    for (int second = 0; second < 90 && !findACarAtRed(); ++second) Pass(1);
    ASSERT_TRUE(car);
    Testing::GetIn(hero, car);
    Shot("stolen");
    // Once he has it the streets are his: the traffic sends no more cars and those about him go back, since he drives
    // on through the lights, and a car that stood at a red light in his lane was rammed again and again until his own
    // caught fire.
    Game::Traffic::TrafficManager::Instance()->MaxCountVehicles = 0;
    Testing::ClearTrafficCarsAround(Here(), 300);

    // Right turns, in the right-hand lane, from the junction ahead.
    const auto nearestRoad = [](float along, float first) {
        return along - std::remainder(along - first, CityPlan::Pitch);
    };
    Vec3 corner{nearestRoad(PlaceOf(*car).x, CityPlan::RoadX(0)), 0, nearestRoad(PlaceOf(*car).z, CityPlan::RoadZ(0))};
    Quat heading = Quat::FromYaw(90 * Math::Round(car->Object().Euler().y / 90));
    Tools::DrivingPilot driver(*this, GetParam());
    for (int turn = 0; turn < 5; ++turn) {
        driver.DriveTo(corner, 35, 4);
        heading *= Quat::FromYaw(90);
        corner += heading * Vec3::Forward * CityPlan::Pitch;
    }
    Shot("driving");
    driver.Stop();
    hero.Leave();
    EXPECT_FALSE(car->DummyDriver());
    // He walks off past its tail, round the police car that came for the theft where it stopped behind his.
    Testing::WalkRoundTo(hero, car->Object().PointToWorld({-3, 0, -4}), 1.5f);
}

TEST_P(PlayMainRoad, HeRestartsAtHomeAndKeepsHisMoney) {
    InEarlierRun([&] {
        StartInCity();
        Pass(3);
        ASSERT_EQ(PlayerInfoManager::Money(), 0);
        ASSERT_TRUE(ShootAPedestrian(hero));
        // Nothing parked at the kerb stands between him and the money.
        const Vec3 money = PlaceOf(*MoneyNearHero());
        Testing::ClearParkingAround(money, 15);
        hero.WalkTo(money, 0.3f);
        ASSERT_TRUE(PassUntil([] { return PlayerInfoManager::Money() > 0; }, 2));

        Testing::KillHero();
        ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 15));
        EXPECT_CLOSE(Here(), Spots::Doorstep().Position, 1);
        Quit();
    });
    StartInCity();
    EXPECT_GE(PlayerInfoManager::Money(), 80);
    EXPECT_TRUE(Sees(std::to_string(PlayerInfoManager::Money())));
}

INSTANTIATE_TEST_SUITE_P(, PlayMainRoad, testing::Values(HeroPilot::Device::Keys, HeroPilot::Device::Touch),
                         [](const auto& run) { return run.param == HeroPilot::Device::Keys ? "Keys" : "Touch"; });

}  // namespace
