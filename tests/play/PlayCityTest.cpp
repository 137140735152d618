#include "content/city/CityPlan.h"
#include "content/city/Places.h"
#include "content/npc/Characters.h"
#include "content/npc/GangCorner.h"
#include "content/people/Cast.h"
#include "content/places/Club.h"
#include "content/traffic/SideStreets.h"
#include "content/traffic/Traffic.h"
#include "content/vehicles/Vehicles.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Avatar.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Rectangle.h"
#include "game/camera/CameraManager.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/city/interiors/VisitorHumonoidController.h"
#include "game/city/locations/ClubModel.h"
#include "game/city/locations/ClubPortal.h"
#include "game/city/metro/Metro.h"
#include "game/city/metro/MetroManager.h"
#include "game/city/optimizer/AnimationGroup.h"
#include "game/city/optimizer/AnimationGroupProxy.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/city/props/DontGoTrowBuilding.h"
#include "game/city/props/ObjectProps.h"
#include "game/city/props/PseudoDynamicObject.h"
#include "game/city/roads/RoadMap.h"
#include "game/city/roads/TrafficLight.h"
#include "game/city/sectors/SectorManager.h"
#include "game/city/spawning/CarList.h"
#include "game/city/spawning/SpawnVehicleList.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/DriverStatus.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/crowd/HumanDensityManager.h"
#include "game/npc/crowd/HumanStorage.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/RampJump.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/traffic/RendererVisibility.h"
#include "packages/traffic/TrafficCar.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/WaypointManager.h"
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
using namespace Content::Places;
using Game::GlobalComponent::MetroManager;
using Game::Locations::LocationsManager;
using Game::Traffic::TrafficDriver;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleList;
using Kr::Scripts::KrTrafficManager;
using Testing::GapBetween;
using Testing::OffsetFromCentreLine;
using Testing::PoliceCarsOut;
using Testing::PoliceCrews;
using Testing::WaitsAtRed;
using Tools::DrivingPilot;
using Tools::HeroPilot;

/// Metres between two cars' bodies at which they touch, with room for the physics' contact margin.
constexpr float TouchingGap = 0.01f;

/// The junction with traffic lights that is nearest to a point.
Vec3 LitJunctionNear(Vec3 point) {
    std::optional<Vec3> nearest;
    for (const auto& junction : Content::CityPlan::Junctions()) {
        if (junction.HasLights &&
            (!nearest || Vec3::Distance(junction.Position, point) < Vec3::Distance(*nearest, point)))
            nearest = junction.Position;
    }
    return nearest.value();
}

/// Sends cars of the traffic out from the road 30 to 90 m from the point, each along a free lane whichever way it
/// leads, so that the streets there see cars whatever the city happened to draw.
void SendCarsOutAround(Vec3 point) {
    const auto traffic = Game::Traffic::TrafficManager::Instance();
    for (const auto& start : traffic->m_RoadMapCars->MDetails()) {
        const float distance = Vec3::Distance(start->Point, point);
        if (distance > 30 && distance < 90) traffic->SpawnVehicleAtPoint(start);
    }
}

/// Cars that the road-graph traffic still drives.
std::vector<Ref<DrivableVehicle>> TrafficCars() {
    std::vector<Ref<DrivableVehicle>> cars;
    for (const Ref<TrafficDriver>& driver : FindAllInScenes<TrafficDriver>()) {
        const auto car = driver->GetComponentInParent<DrivableVehicle>();
        if (car && driver->IsControlled) cars.push_back(car);
    }
    return cars;
}

using MapPoint = std::shared_ptr<Game::Traffic::RoadMapPoint>;

/// The point of the cars' road graph at a junction.
MapPoint RoadPointAt(Vec3 junction) {
    for (const MapPoint& point : Game::Traffic::TrafficManager::Instance()->m_RoadMapCars->MDetails()) {
        if (Vec3::Distance(point->Point.Flat(), junction.Flat()) < 1) return point;
    }
    return nullptr;
}

/// The point that the road graph leads to from a point in that direction.
MapPoint NextRoadPoint(const MapPoint& from, Vec3 direction) {
    const auto& points = Game::Traffic::TrafficManager::Instance()->m_RoadMapCars->MDetails();
    for (const auto& link : from->links) {
        const MapPoint& next = points.at(static_cast<std::size_t>(link.index));
        if (Vec3::Dot((next->Point - from->Point).Normalized(), direction) > 0.99f) return next;
    }
    return nullptr;
}

/// The point that the road graph leads to from a point along the road that leads most nearly the heading's way.
MapPoint OnwardRoadPoint(const MapPoint& from, float yaw) {
    const Vec3 heading = Quat::FromYaw(yaw) * Vec3::Forward;
    MapPoint onward;
    for (const Vec3 way : {Vec3::Forward, Vec3::Right, Vec3::Back, Vec3::Left}) {
        const MapPoint next = NextRoadPoint(from, way);
        if (next &&
            (!onward || Vec3::Dot(way, heading) > Vec3::Dot((onward->Point - from->Point).Normalized(), heading)))
            onward = next;
    }
    return onward;
}

/// A citizen's car that the traffic sends out, of the model given or of whichever it draws, then set standing with its
/// nose at the point and facing along the heading, driving the first lane from one point of the road graph to the next.
Ref<DrivableVehicle> TrafficCarOnLane(Vec3 nose, float yaw, const MapPoint& from, const MapPoint& to,
                                      std::optional<VehicleList> model = std::nullopt) {
    const auto traffic = Game::Traffic::TrafficManager::Instance();
    const auto before = TrafficCars();
    const Ref<Game::Traffic::CarList> drawn = traffic->m_CitizenSpawnVehicles->m_VehicleList;
    if (model) {
        const auto only = MakeAsset<Game::Traffic::CarList>("One model");
        only->Add(Content::Vehicles::Prefab(*model));
        traffic->m_CitizenSpawnVehicles->m_VehicleList = only;
    }
    Ref<DrivableVehicle> car;
    for (int attempt = 0; attempt < 20 && !car; ++attempt) {
        traffic->SpawnVehicleAtPoint(from);
        for (const auto& sent : TrafficCars()) {
            if (std::ranges::find(before, sent) == before.end()) car = sent;
        }
    }
    traffic->m_CitizenSpawnVehicles->m_VehicleList = drawn;
    if (!car) return nullptr;
    if (model) {
        EXPECT_EQ(Game::GlobalComponent::PoolManager::Instance()->PrefabOf(car),
                  Ref<SceneObject>(Content::Vehicles::Prefab(*model)->Object()))
            << "the traffic sent another model than the " << EnumName(*model);
    }
    const Quat heading = Quat::FromYaw(yaw);
    const float length = car->VehicleSpecificPrefab->MaxLength;
    car->Object().SetPose(nose - heading * Vec3::Forward * (length / 2) + Vec3::Up * 0.2f, heading);
    car->MainRigidbody()->SetVelocity({});
    car->MainRigidbody()->SetAngularVelocity({});
    car->GetComponentInChildren<TrafficDriver>()->Init(traffic->m_RoadMapCars, car->MainRigidbody(),
                                                       car->VehiclePoints.TrafficDriverPosition, from, to, 1);
    return car;
}

class PlayCity : public Testing::PlayTest {
protected:
    std::vector<Ref<SceneObject>> queueHolds;
    Vec3 junction;
    Ref<DrivableVehicle> turning;
    Ref<DrivableVehicle> straight;

    /// A car that turns left across a junction and one that comes straight on, each in the other's way, of the models
    /// given or of those that the traffic draws.
    void MeetInAJunction(const std::function<void()>& whileItWaits = {},
                         std::optional<std::pair<VehicleList, VehicleList>> models = std::nullopt) {
        EmptyAJunction();
        const MapPoint middle = RoadPointAt(junction);
        ASSERT_TRUE(middle);
        const MapPoint east = NextRoadPoint(middle, Vec3::Right);
        const MapPoint west = NextRoadPoint(middle, Vec3::Left);
        ASSERT_TRUE(east && west);

        // One turns left from the north towards the east across the westbound lane, and waits there a moment...
        const Vec3 turnsAt = junction + Vec3(0.7f, 0, 3.1f);
        turning = TrafficCarOnLane(turnsAt, 145, middle, east, models ? std::optional(models->first) : std::nullopt);
        ASSERT_TRUE(turning);
        const auto hold = SceneObject::Create("Hold");
        Content::AddTriggerBox(hold, "Barrier", Content::Layer::TrafficBarrier,
                               turnsAt + Quat::FromYaw(145) * Vec3::Forward + Vec3::Up, {1.5f, 2, 0.3f});
        Pass(1.5f);
        EXPECT_LT(std::abs(turning->Speed()), 2);
        if (whileItWaits) whileItWaits();
        // ...while one that comes straight on from the east drives up to it and stops.
        straight = TrafficCarOnLane(junction + Vec3(25, 0, Content::CityPlan::LaneOffset), 270, middle, west,
                                    models ? std::optional(models->second) : std::nullopt);
        ASSERT_TRUE(straight);
        EXPECT_TRUE(PassUntil(
            [&] {
                return Vec3::Distance(straight->Object().Position(), junction) < 12 && std::abs(straight->Speed()) < 1;
            },
            15));
        Pass(2);
        DestroyNow(hold);
        Pass(1);
    }

    /// The lit junction nearest to the start, with no traffic about it and its lights out, and him on a corner of its
    /// pavement looking across.
    /// The hero sits in a car that stands at the kerb by his home, in a street where no traffic drives and nothing
    /// else is parked within 80 m.
    Ref<DrivableVehicle> InAStandingCarAtHisKerb() {
        StartInCity();
        Testing::StopTraffic();
        const Pose kerb = Spots::HomeKerb();
        Testing::ClearParkingAround(kerb.Position, 80);
        const auto car = Testing::ParkAtKerb(kerb.Position);
        Testing::GetIn(hero, car);
        return car;
    }

    /// Watches the cars for a minute until all have left the junction, and expects none to touch another, hull to
    /// hull, or to tip over on the way.
    void ExpectThemToDriveOutWithoutTouching(const std::vector<Ref<DrivableVehicle>>& cars) {
        float closest = 1000;
        int tipped = 0;
        const bool clear = PassUntil(
            [&] {
                for (std::size_t car = 0; car < cars.size(); ++car) {
                    tipped += cars[car]->Object().Up().y < 0.8f;
                    for (std::size_t other = car + 1; other < cars.size(); ++other)
                        closest = std::min(closest, GapBetween(*cars[car], *cars[other]));
                }
                return std::ranges::all_of(
                    cars, [&](const auto& car) { return Vec3::Distance(car->Object().Position(), junction) > 15; });
            },
            60);
        Shot("gone-on");
        EXPECT_TRUE(clear) << [&] {
            std::string where;
            for (const auto& car : cars)
                where += fmt::format(" {:.1f} m", Vec3::Distance(car->Object().Position(), junction));
            return "still in the junction, from its middle:" + where;
        }();
        EXPECT_GT(closest, TouchingGap) << "two of the cars touched, hull to hull";
        EXPECT_EQ(tipped, 0);
    }

    void EmptyAJunction() {
        StartInCity();
        junction = LitJunctionNear(HeroPilot::Position());
        const float corner = Content::CityPlan::RoadWidth / 2 + 2;
        hero.Place(junction + Vec3(corner, Content::CityPlan::KerbHeight, corner), 225);
        Testing::StopTraffic();
        // The lights stay out of it: cars meet wherever they are.
        for (const Ref<Game::Traffic::TrafficLight>& light : FindAllInScenes<Game::Traffic::TrafficLight>()) {
            if (Vec3::Distance(light->Object().Position(), junction) < 1) light->Object().SetActive(false);
        }
        Pass(1);
    }

    /// A car of the traffic standing so far behind the car, in its lane and facing its way. A barrier in front of it
    /// keeps it from setting off at its cruising speed in its first second, as the traffic sends cars off, until
    /// `LetTheQueueGo`.
    Ref<DrivableVehicle> QueueBehind(const Ref<DrivableVehicle>& car, float gap) {
        const Vec3 back = -car->Object().Forward().Flat().Normalized();
        const Vec3 nose =
            car->Object().Position().WithY(junction.y) + back * (car->VehicleSpecificPrefab->MaxLength / 2 + gap);
        queueHolds.push_back(SceneObject::Create("Hold"));
        Content::AddTriggerSphere(queueHolds.back(), "Barrier", Content::Layer::TrafficBarrier,
                                  nose - back * (gap / 2) + Vec3::Up * 0.7f, std::min(0.3f, gap / 3));
        const MapPoint middle = RoadPointAt(junction);
        return TrafficCarOnLane(nose, car->Object().Euler().y, middle, NextRoadPoint(middle, -back),
                                VehicleList::Sedan);
    }

    /// A parked Sedan standing so far behind the turning car, facing its way, with nobody at its wheel.
    Ref<DrivableVehicle> ParkBehindTheTurningCar(float gap) {
        const auto model = Content::Vehicles::Prefab(VehicleList::Sedan);
        const Vec3 at =
            turning->Object().Position().WithY(junction.y) -
            turning->Object().Forward().Flat().Normalized() *
                (turning->VehicleSpecificPrefab->MaxLength / 2 + gap + model->VehicleSpecificPrefab->MaxLength / 2);
        return Game::GlobalComponent::PoolManager::Instance()->GetFromPool(model, at + Vec3::Up * 0.3f,
                                                                           turning->Object().Rotation());
    }

    void LetTheQueueGo() {
        for (const auto& hold : std::exchange(queueHolds, {})) DestroyNow(hold);
    }

    bool BothAreClearOfTheJunction() const {
        return Vec3::Distance(turning->Object().Position(), junction) > 15 &&
               Vec3::Distance(straight->Object().Position(), junction) > 15;
    }

    ::testing::Message WhereTheyStand() const {
        return ::testing::Message() << "turning car " << Vec3::Distance(turning->Object().Position(), junction)
                                    << " m from the junction, straight car "
                                    << Vec3::Distance(straight->Object().Position(), junction) << " m";
    }

    float DistanceTo(const Landmark& place) const {
        return Vec3::Distance(HeroPilot::Position(), place.Forecourt().Position);
    }

    void ExpectInControl() {
        EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet));
        EXPECT_EQ(Time::Scale(), 1);
        const Vec3 before = HeroPilot::Position();
        Press(Key::W, 0.6f);
        EXPECT_GT(Vec3::Distance(before, HeroPilot::Position()), 1);
    }

    void PlaceBefore(const Landmark& place) {
        const Pose pose = place.Forecourt(6);
        hero.Place(pose.Position, pose.Rotation.Euler().y + 180);
    }

    void GoDownTo(const Landmark& station) {
        PlaceBefore(station);
        hero.WalkTo(station.Forecourt(3).Position);
        Shot("station");
        Press(Key::G);
        Pass(0.8f);
        Shot("going-down");
        ASSERT_TRUE(PassUntil([] { return Sees("Pick a station"); }));
        // He walked to the head of the steps before the picture went dark.
        const auto stairs =
            FindInScenes<Game::GlobalComponent::Metro>()->Object().Parent()->FindChild(station.Name + " station");
        ASSERT_TRUE(stairs);
        EXPECT_LT(
            Vec3::Distance(HeroPilot::Position().Flat(), stairs->FindChild("Head of the steps")->Position().Flat()), 1);
    }

    Vec2 PointOnMap(const Landmark& station) {
        const Rect area = FindWidget("Overhead map")->GetComponent<Gui::Rectangle>()->ScreenRect();
        const Vec3 seen =
            Game::MiniMap::MiniMap::Instance()->MiniMapCamera->WorldToViewport(station.Forecourt().Position);
        return Gui::PointIn(area, {seen.x, seen.y});
    }

    /// Walks on until the passage has put him inside or outside.
    void PassDoor(Vec3 door, bool inwards) {
        hero.Face(door);
        Hold(Key::W);
        EXPECT_TRUE(PassUntil([&] { return LocationsManager::Instance()->PlayerIsInlocation() == inwards; }));
        Release(Key::W);
        Pass(1.5f);
    }

    /// Walks in at the club's side door, and tells whether he came onto its dance floor.
    bool WalkOntoTheDanceFloor() {
        const Ref<SceneObject> outside = KrTrafficManager::GetLocation(Content::ClubStreetLocation)->EntityObject();
        hero.Place(outside->PointToWorld({0, 0, 2}), outside->Euler().y + 180);
        Pass(0.5f);
        hero.Face(outside->Parent()->Position());
        Hold(Key::W);
        const bool arrived = PassUntil(
            [] {
                const auto floor = KrTrafficManager::GetLocation(Content::ClubFloorLocation);
                return floor && Vec3::Distance(HeroPilot::Position(), floor->EntityObject()->Position()) < 2;
            },
            10);
        Release(Key::W);
        return arrived;
    }

    static void ExpectTheCityAwake() {
        const auto crowd = KrTrafficManager::Instance();
        EXPECT_TRUE(crowd->Manager()->Holder()->IsActive());
        EXPECT_TRUE(crowd->HumanDensityManager()->Vehicles()->TrafficHolder()->IsActive());
        EXPECT_FALSE(KrTrafficManager::GetLocation(Content::ClubFloorLocation)) << "the dance floor is not loaded";
    }

    HeroPilot hero{*this};
};

TEST_F(PlayCity, AtAJunctionCarsKeepRightQueueAtRedGoOnGreenAndHonkWhenBlocked) {
    StartInCity();
    const Vec3 junction = LitJunctionNear(HeroPilot::Position());
    // On a corner of the pavement, out of the way, looking across.
    const float corner = Content::CityPlan::RoadWidth / 2 + 2;
    hero.Place(junction + Vec3(corner, Content::CityPlan::KerbHeight, corner), 225);

    Ref<AudioClip> horn;
    for (const auto& sound : Game::GlobalComponent::PointSoundManager::Instance()->AudioClips) {
        if (sound.type == Game::GlobalComponent::TypeOfSound::Klaxon) horn = sound.clip;
    }
    ASSERT_TRUE(horn);

    OrderedSet<Ref<DrivableVehicle>> arrived, queued, wentOn;
    OrderedMap<Ref<DrivableVehicle>, float> standing;  // Seconds at a standstill with no red light ahead.
    float longestStand = 0;
    int inLane = 0, astray = 0, hornsHeard = 0, tipped = 0, touching = 0;
    for (int step = 0; step < 240; ++step) {
        // Every minute cars set out on the streets round it, so that it sees cars in any case, wherever the city
        // happens to send its own.
        if (step % 120 == 0) SendCarsOutAround(junction);
        Pass(0.5f);
        std::vector<Ref<DrivableVehicle>> near;
        for (const Ref<TrafficDriver>& driver : FindAllInScenes<TrafficDriver>()) {
            const auto car = driver->GetComponentInParent<DrivableVehicle>();
            if (!car || Vec3::Distance(car->Object().Position(), junction) > 60) continue;
            near.push_back(car);
            arrived.insert(car);
            if (const auto offset = OffsetFromCentreLine(car->Object().Position(), car->Object().Forward()))
                ++(std::abs(*offset - Content::CityPlan::LaneOffset) < 1.2f ? inLane : astray);
            const bool atRed = WaitsAtRed(*car);
            if (atRed) {
                queued.insert(car);
            } else if (queued.contains(car) && car->Speed() > 10) {
                wentOn.insert(car);
            }
            float& stood = standing[car];
            stood = atRed || std::abs(car->Speed()) > 1 ? 0 : stood + 0.5f;
            longestStand = std::max(longestStand, stood);
            tipped += car->Object().Up().y < 0.8f;
        }
        for (std::size_t first = 0; first < near.size(); ++first) {
            for (std::size_t second = first + 1; second < near.size(); ++second)
                touching += Vec3::Distance(near[first]->Object().Position(), near[second]->Object().Position()) < 2.5f;
        }
        hornsHeard += std::ranges::any_of(FindAllInScenes<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->Clip == horn && Vec3::Distance(source->Object().Position(), junction) < 60;
        });
        if (step == 120) Shot("junction");
    }
    // Cars set out on every street round it twice, so it sees a few of them in two minutes.
    EXPECT_GE(arrived.size(), 3u);
    EXPECT_GT(inLane, 30);
    EXPECT_LE(astray, inLane / 20);
    EXPECT_GE(queued.size(), 2u);
    EXPECT_GE(wentOn.size(), 1u);
    EXPECT_GE(hornsHeard, 1);
    // No pile-up: nobody tips over, runs into another car or is stuck when the way is clear.
    EXPECT_EQ(tipped, 0);
    EXPECT_EQ(touching, 0);
    EXPECT_LT(longestStand, 20);
}

TEST_F(PlayCity, TwoCarsThatHoldEachOtherUpInAJunctionSortItOutAndDriveOn) {
    MeetInAJunction();
    if (HasFatalFailure()) return;
    Shot("held-up");

    float closest = 1000;
    int tipped = 0;
    bool seenGoingBy = false;
    const bool clear = PassUntil(
        [&] {
            if (!seenGoingBy && straight->Object().Position().x < junction.x) {
                seenGoingBy = true;
                Shot("going-by");
            }
            closest = std::min(closest, Vec3::Distance(turning->Object().Position(), straight->Object().Position()));
            tipped += turning->Object().Up().y < 0.8f || straight->Object().Up().y < 0.8f;
            return Vec3::Distance(turning->Object().Position(), junction) > 15 &&
                   Vec3::Distance(straight->Object().Position(), junction) > 15;
        },
        40);
    Shot("gone-on");
    EXPECT_TRUE(clear) << "still in the junction: turning car "
                       << Vec3::Distance(turning->Object().Position(), junction) << " m, straight car "
                       << Vec3::Distance(straight->Object().Position(), junction) << " m";
    EXPECT_GT(closest, 2.5f);
    EXPECT_EQ(tipped, 0);
}

TEST_F(PlayCity, ACarThatGaveWayGoesOnWhenTheOtherStopsBeingDrivenJustPastIt) {
    MeetInAJunction();
    if (HasFatalFailure()) return;
    const auto turningDriver = turning->GetComponentInChildren<TrafficDriver>();
    const float clearance = turning->VehicleSpecificPrefab->MaxLength + straight->VehicleSpecificPrefab->MaxLength;
    // The other goes by, and its driver is pulled out while it is still within two car lengths.
    ASSERT_TRUE(PassUntil(
        [&] {
            return straight->Object().Position().x < junction.x && !turningDriver->IsHolding(straight) &&
                   Vec3::Distance(turning->Object().Position(), straight->Object().Position()) < clearance - 1;
        },
        20));
    Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(straight->GetComponentInChildren<TrafficDriver>());
    straight->MainRigidbody()->SetVelocity({});
    Pass(1);
    Shot("other-left-standing");
    EXPECT_TRUE(PassUntil([&] { return Vec3::Distance(turning->Object().Position(), junction) > 15; }, 20))
        << "the car that gave way still stands " << Vec3::Distance(turning->Object().Position(), junction)
        << " m from the junction, " << Vec3::Distance(turning->Object().Position(), straight->Object().Position())
        << " m from the other";
    Shot("gone-on");
}

TEST_F(PlayCity, ACarThatGivesWayDoesNotBackIntoHimAndTheOtherBacksOutInstead) {
    Vec3 stood;
    MeetInAJunction([&] {
        const Pose car{turning->Object().Position(), turning->Object().Rotation()};
        const Vec3 behind =
            car.Position - car.Rotation * Vec3::Forward * (turning->VehicleSpecificPrefab->MaxLength / 2 + 0.8f);
        hero.Place(behind.WithY(junction.y), car.Rotation.Euler().y);
        Pass(0.5f);
        stood = HeroPilot::Position();
    });
    if (HasFatalFailure()) return;
    Shot("he-stands-behind");
    const float gap = Vec3::Distance(HeroPilot::Position(), turning->Object().Position());
    float nearest = gap, moved = 0;
    for (int tenth = 0; tenth < 50; ++tenth) {
        Pass(0.1f);
        nearest = std::min(nearest, Vec3::Distance(HeroPilot::Position(), turning->Object().Position()));
        moved = std::max(moved, Vec3::Distance(HeroPilot::Position(), stood));
    }
    EXPECT_GT(nearest, gap - 0.3f) << "it backed towards him";
    EXPECT_LT(moved, 0.1f) << "it pushed him";

    // While he stays there, the other backs out of its way instead, and both go on.
    bool seenBacking = false;
    EXPECT_TRUE(PassUntil(
        [&] {
            if (!seenBacking && straight->Speed() < -2) {
                seenBacking = true;
                Shot("the-other-backs");
            }
            return BothAreClearOfTheJunction();
        },
        40))
        << WhereTheyStand();
    EXPECT_TRUE(seenBacking) << "the car that came straight on never backed out of the way";
    EXPECT_LT(Vec3::Distance(HeroPilot::Position(), stood), 0.1f) << "it pushed him";
    Shot("gone-on");
}

/// Who of the two that stood close behind the cars in the junction walks off.
enum class WalksOff { Both, BehindTheTurningCar, BehindTheStraightCar };
constexpr const char* WalksOffNames[] = {"BothWalkOff", "TheOneBehindTheTurningCarWalksOff",
                                         "TheOneBehindTheStraightCarWalksOff"};

/// The models of the car that turns and of the one that comes straight on, and who walks off from behind them.
struct NoRoomBehind {
    VehicleList Turning, Straight;
    WalksOff Leaves;
};

class PlayCityNoRoomBehind : public PlayCity, public ::testing::WithParamInterface<NoRoomBehind> {};

// With somebody standing close behind each of them, neither can back out of the other's way: they stand, and do not
// rock to and fro as each in turn gives way, drives on into the other's box and gives way again, nor back into the
// room that one crept forward into while the other tried. Once there is room behind either of them, even behind the
// one that already drove on into the other's box, they sort it out.
TEST_P(PlayCityNoRoomBehind, TwoCarsThatCannotBackOutOfEachOthersWayStandWithoutRockingAndGoOnOnceThereIsRoom) {
    std::vector<Ref<SceneObject>> bystanders;
    const auto standBehind = [&](const Ref<DrivableVehicle>& car) {
        const Vec3 behind =
            car->Object().Position() - car->Object().Forward() * (car->VehicleSpecificPrefab->MaxLength / 2 + 0.6f);
        bystanders.push_back(SceneObject::Create("Bystander"));
        Content::AddSolidBox(bystanders.back(), "Body", Content::Layer::Character, behind.WithY(junction.y + 0.9f),
                             {0.6f, 1.8f, 0.5f}, car->Object().Rotation());
    };
    MeetInAJunction([&] { standBehind(turning); }, std::pair(GetParam().Turning, GetParam().Straight));
    if (HasFatalFailure()) return;
    standBehind(straight);
    const Ref<DrivableVehicle> cars[] = {turning, straight};
    int backings[] = {0, 0};
    bool backing[] = {false, false};
    for (int tenth = 0; tenth < 200; ++tenth) {
        Pass(0.1f);
        for (int car = 0; car < 2; ++car) {
            const bool now = cars[car]->Speed() < -0.5f;
            backings[car] += now && !backing[car];
            backing[car] = now;
        }
    }
    Shot("both-stand");
    EXPECT_LE(backings[0], 1) << "the turning car rocked to and fro";
    EXPECT_LE(backings[1], 1) << "the car that came straight on rocked to and fro";
    EXPECT_GT(Vec3::Distance(turning->Object().Position(), straight->Object().Position()), 2.5f);

    // Once one of them or both walk off, a car with room behind it backs out of the other's way after all.
    if (GetParam().Leaves != WalksOff::BehindTheStraightCar) DestroyNow(bystanders[0]);
    if (GetParam().Leaves != WalksOff::BehindTheTurningCar) DestroyNow(bystanders[1]);
    EXPECT_TRUE(PassUntil([&] { return BothAreClearOfTheJunction(); }, 40)) << WhereTheyStand();
    Shot("gone-on");
}

INSTANTIATE_TEST_SUITE_P(
    PlayCity, PlayCityNoRoomBehind,
    ::testing::Values(NoRoomBehind{VehicleList::Hatchback, VehicleList::Hatchback, WalksOff::Both},
                      NoRoomBehind{VehicleList::Hatchback, VehicleList::Sedan, WalksOff::BehindTheTurningCar},
                      NoRoomBehind{VehicleList::Hatchback, VehicleList::Van, WalksOff::BehindTheStraightCar},
                      NoRoomBehind{VehicleList::Hatchback, VehicleList::Truck, WalksOff::Both},
                      NoRoomBehind{VehicleList::Sedan, VehicleList::Sedan, WalksOff::Both},
                      NoRoomBehind{VehicleList::Sedan, VehicleList::Hatchback, WalksOff::BehindTheStraightCar},
                      NoRoomBehind{VehicleList::SportsCar, VehicleList::Truck, WalksOff::BehindTheTurningCar},
                      NoRoomBehind{VehicleList::Van, VehicleList::Hatchback, WalksOff::Both},
                      NoRoomBehind{VehicleList::Truck, VehicleList::Hatchback, WalksOff::BehindTheStraightCar},
                      NoRoomBehind{VehicleList::Taxi, VehicleList::SportsCar, WalksOff::BehindTheTurningCar}),
    [](const auto& info) {
        return EnumName(info.param.Turning) + "Meets" + EnumName(info.param.Straight) +
               WalksOffNames[static_cast<int>(info.param.Leaves)];
    });

/// The models of the car that turns and of the one that comes straight on, and how far behind each a car stands.
struct CarsBehind {
    VehicleList Turning, Straight;
    float Gap;  ///< Metres from the back of each to the front of the car behind it.
};

class PlayCityCarsBehind : public PlayCity, public ::testing::WithParamInterface<CarsBehind> {};

// A parked car stands a little way behind the car that turns, and a car of the traffic queues as far behind the one
// that comes straight on. Each backs until the car behind is close, and then they stand: neither takes the car behind
// it for gone when that car rolls back a few centimetres, as a car that stands does, and so neither drives on into the
// other's box and backs again, to and fro. Once the cars behind have gone, they sort it out.
TEST_P(PlayCityCarsBehind, TwoCarsWithACarStandingJustBehindEachStandWithoutRockingAndGoOnOnceThoseHaveGone) {
    const float gap = GetParam().Gap;
    Ref<DrivableVehicle> parked;
    MeetInAJunction([&] { parked = ParkBehindTheTurningCar(gap); }, std::pair(GetParam().Turning, GetParam().Straight));
    if (HasFatalFailure()) return;
    const auto queued = QueueBehind(straight, gap);
    ASSERT_TRUE(parked && queued);

    // How often each went from driving on to backing until the two had gone by each other, the middle of one past that
    // of the other along the straight car's way. After that the turning car may pull out in front of the queued car as
    // it follows the straight one through, and back out of its way as it would for any car, however near the straight
    // car still is: a slow one is only a few metres on.
    const Ref<DrivableVehicle> cars[] = {turning, straight};
    const Vec3 way = straight->Object().Forward().Flat().Normalized();
    bool wentBy = false;
    int rocks[] = {0, 0};
    bool forward[] = {false, false};
    float closest = 1000;
    for (int tenth = 0; tenth < 200; ++tenth) {
        Pass(0.1f);
        if (tenth == 12) LetTheQueueGo();
        wentBy = wentBy || Vec3::Dot(turning->Object().Position() - straight->Object().Position(), way) < 0;
        for (int car = 0; car < 2 && !wentBy; ++car) {
            const float speed = cars[car]->Speed();
            if (speed > 0.5f) forward[car] = true;
            if (speed < -0.5f && std::exchange(forward[car], false)) ++rocks[car];
        }
        closest = std::min(closest, Vec3::Distance(turning->Object().Position(), straight->Object().Position()));
    }
    Shot("both-stand");
    // The one that turns crept forward as the hold let it go, before it first gave way.
    EXPECT_LE(rocks[0], 1) << "the turning car rocked to and fro";
    EXPECT_LE(rocks[1], 1) << "the car that came straight on rocked to and fro";
    EXPECT_GT(closest, 2.5f);

    Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(parked);
    queued->GetComponentInChildren<TrafficDriver>()->DestroyVehicle();
    EXPECT_TRUE(PassUntil([&] { return BothAreClearOfTheJunction(); }, 40)) << WhereTheyStand();
    Shot("gone-on");
}

INSTANTIATE_TEST_SUITE_P(PlayCity, PlayCityCarsBehind,
                         ::testing::Values(CarsBehind{VehicleList::Hatchback, VehicleList::Hatchback, 0.8f},
                                           CarsBehind{VehicleList::Hatchback, VehicleList::Hatchback, 1.2f},
                                           CarsBehind{VehicleList::Hatchback, VehicleList::Hatchback, 1.4f},
                                           CarsBehind{VehicleList::Hatchback, VehicleList::Hatchback, 1.6f},
                                           CarsBehind{VehicleList::Hatchback, VehicleList::Hatchback, 1.8f},
                                           CarsBehind{VehicleList::Hatchback, VehicleList::Hatchback, 2.5f},
                                           CarsBehind{VehicleList::Hatchback, VehicleList::Van, 0.8f},
                                           CarsBehind{VehicleList::Hatchback, VehicleList::Van, 1.2f},
                                           CarsBehind{VehicleList::Hatchback, VehicleList::Van, 1.4f},
                                           CarsBehind{VehicleList::Hatchback, VehicleList::Van, 1.6f},
                                           CarsBehind{VehicleList::Hatchback, VehicleList::Van, 1.8f},
                                           CarsBehind{VehicleList::Hatchback, VehicleList::Van, 2.5f},
                                           CarsBehind{VehicleList::Sedan, VehicleList::Hatchback, 0.8f},
                                           CarsBehind{VehicleList::Sedan, VehicleList::Hatchback, 1.2f},
                                           CarsBehind{VehicleList::Sedan, VehicleList::Hatchback, 1.4f},
                                           CarsBehind{VehicleList::Sedan, VehicleList::Hatchback, 1.6f},
                                           CarsBehind{VehicleList::Sedan, VehicleList::Hatchback, 1.8f},
                                           CarsBehind{VehicleList::Sedan, VehicleList::Hatchback, 2.5f},
                                           CarsBehind{VehicleList::Truck, VehicleList::Van, 0.8f},
                                           CarsBehind{VehicleList::Truck, VehicleList::Van, 1.2f},
                                           CarsBehind{VehicleList::Truck, VehicleList::Van, 1.4f},
                                           CarsBehind{VehicleList::Truck, VehicleList::Van, 1.6f},
                                           CarsBehind{VehicleList::Truck, VehicleList::Van, 1.8f},
                                           CarsBehind{VehicleList::Truck, VehicleList::Van, 2.5f},
                                           CarsBehind{VehicleList::Taxi, VehicleList::Sedan, 1.6f},
                                           CarsBehind{VehicleList::SportsCar, VehicleList::Truck, 1.6f}),
                         [](const auto& info) {
                             return EnumName(info.param.Turning) + "Meets" + EnumName(info.param.Straight) +
                                    fmt::format("{:02}DecimetresBehind", Math::RoundToInt(info.param.Gap * 10));
                         });

/// The models of the car that turns and of the one that comes straight on, and how far behind the turning car a car
/// stands parked.
struct ParkedBehind {
    VehicleList Turning, Straight;
    float Gap;  ///< Metres from the back of the turning car to the front of the parked one.
};

class PlayCityParkedBehind : public PlayCity, public ::testing::WithParamInterface<ParkedBehind> {};

// A car parked for good a little way behind the car that turns, nearer than where the car that gives way takes
// whoever kept it from backing for gone: the turning car backs until it is close, and no further. Where it then still
// stands in the box of the one that comes straight on, that one, which has room behind it, backs out of its way
// instead. With nearly a metre to back, the turning car may get out of the other's way by itself, as that hangs on the
// two models and on where the other stopped. Either way both go on while the parked car stands, and neither touches
// the other, not even as the turning car sweeps past the other's nose or the other drives past its own.
TEST_P(PlayCityParkedBehind, ACarParkedJustBehindTheCarThatGivesWayHandsTheGivingWayToTheOther) {
    const float gap = GetParam().Gap;
    Ref<DrivableVehicle> parked;
    MeetInAJunction([&] { parked = ParkBehindTheTurningCar(gap); }, std::pair(GetParam().Turning, GetParam().Straight));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(parked);
    const Vec3 parkedAt = parked->Object().Position();
    bool straightBacked = false;
    float nearest = Math::Infinity, nearestParked = Math::Infinity;
    const bool clear = PassUntil(
        [&] {
            straightBacked |= straight->Speed() < -2;
            const float apart = GapBetween(*turning, *straight);
            if (nearest > TouchingGap && apart <= TouchingGap) Shot("touching");
            nearest = std::min(nearest, apart);
            nearestParked = std::min(nearestParked, GapBetween(*turning, *parked));
            return BothAreClearOfTheJunction();
        },
        40);
    Shot("gone-on");
    EXPECT_TRUE(clear) << WhereTheyStand();
    // With less than 0.7 m to back into, short of the metre that it keeps from what stands behind it, it cannot get out
    // of the other's box, whichever the models and wherever the other stopped.
    if (gap < TrafficDriver::BackingLookout + 0.7f)
        EXPECT_TRUE(straightBacked) << "the car that came straight on never backed out of the way";
    EXPECT_GT(nearest, TouchingGap) << "the two cars touched";
    EXPECT_GT(nearestParked, TouchingGap) << "the turning car backed into the parked one";
    EXPECT_LT(Vec3::Distance(parked->Object().Position(), parkedAt), 0.3f) << "the turning car pushed the parked one";
}

INSTANTIATE_TEST_SUITE_P(PlayCity, PlayCityParkedBehind, ::testing::ValuesIn([] {
                             using enum VehicleList;
                             std::vector<ParkedBehind> rows;
                             for (const auto [turns, comes] :
                                  {std::pair(Sedan, Sedan), std::pair(Sedan, Hatchback),
                                   std::pair(Hatchback, SportsCar), std::pair(Van, Hatchback),
                                   std::pair(SportsCar, Truck), std::pair(Truck, Van)}) {
                                 for (const float gap : {0.8f, 1.2f, 1.6f, 1.9f}) rows.push_back({turns, comes, gap});
                             }
                             return rows;
                         }()),
                         [](const auto& info) {
                             return EnumName(info.param.Turning) + "Meets" + EnumName(info.param.Straight) +
                                    fmt::format("{:02}DecimetresBehind", Math::RoundToInt(info.param.Gap * 10));
                         });

// The car that comes straight on heads a queue of three: the two behind it drive up and stand just behind it and each
// other, so that it can back out of the other's way by less than a metre. The car that turns backs out instead, and
// all four go on, none running into another and none of the queue backing into the car behind it.
TEST_F(PlayCity, AQueueOfThreeMeetsACarThatTurnsAcrossItAndAllGoOn) {
    MeetInAJunction();
    if (HasFatalFailure()) return;
    std::vector<Ref<DrivableVehicle>> queue{straight};
    for (int behind = 0; behind < 2; ++behind) {
        queue.push_back(QueueBehind(queue.back(), 1.5f));
        ASSERT_TRUE(queue.back());
    }
    Pass(1.2f);
    LetTheQueueGo();

    // From each car of the queue to the one behind it, also once the first has turned off at the next junction.
    const auto gapBehind = [&](std::size_t car) { return GapBetween(*queue[car], *queue[car + 1]); };
    float closest = 1000, tightest = 1000;
    bool seenBacking = false;
    const bool clear = PassUntil(
        [&] {
            if (!seenBacking && turning->Speed() < -2) {
                seenBacking = true;
                Shot("the-turning-car-backs");
            }
            for (const auto& car : queue)
                closest = std::min(closest, Vec3::Distance(turning->Object().Position(), car->Object().Position()));
            for (std::size_t car = 0; car + 1 < queue.size(); ++car) tightest = std::min(tightest, gapBehind(car));
            return Vec3::Distance(turning->Object().Position(), junction) > 15 &&
                   std::ranges::all_of(queue,
                                       [&](const auto& car) { return car->Object().Position().x < junction.x - 15; });
        },
        60);
    Shot("gone-on");
    EXPECT_TRUE(clear) << WhereTheyStand() << "; the two behind " << queue[1]->Object().Position().x - junction.x
                       << " and " << queue[2]->Object().Position().x - junction.x << " m east of the junction";
    EXPECT_TRUE(seenBacking) << "the turning car never backed out of the way";
    EXPECT_GT(closest, 2.5f);
    EXPECT_GT(tightest, 0.2f) << "a car of the queue ran into another";
}

/// How many cars stand in a circle in the junction, and which of them has room behind it: the others have somebody
/// standing close behind them, or all have room.
struct CarsInACircle {
    int Count;
    std::optional<int> WithRoom;
};

class PlayCityCircle : public PlayCity, public ::testing::WithParamInterface<CarsInACircle> {};

// Cars stand round the middle of a junction, each with its nose at the side of the next, so that each waits for the
// next and none for one that waits for it: one of them that can backs out of the way of the car that waits for it,
// and they all go on in turn without touching.
TEST_P(PlayCityCircle, CarsThatEachWaitForTheNextRoundAJunctionSortItOutAndDriveOn) {
    EmptyAJunction();
    const int count = GetParam().Count;
    const MapPoint middle = RoadPointAt(junction);
    std::vector<Ref<DrivableVehicle>> cars;
    std::vector<Pose> places;
    for (int car = 0; car < count; ++car) {
        const float round = 360.0f / static_cast<float>(count);
        const float yaw = round * static_cast<float>(car) + 90 + round / 2;
        // It drives on along the road that leads most nearly its way.
        const MapPoint onward = OnwardRoadPoint(middle, yaw);
        // Sent out along that road, out of the others' way, and put in its place once they all have been sent.
        cars.push_back(TrafficCarOnLane(junction + (onward->Point - middle->Point).Normalized() * 30, yaw, middle,
                                        onward, VehicleList::Sedan));
        ASSERT_TRUE(cars.back());
        places.push_back(
            {junction + Quat::FromYaw(round * static_cast<float>(car)) * Vec3::Forward * 3 + Vec3::Up * 0.2f,
             Quat::FromYaw(yaw)});
    }
    // Past their first second, in which they would set off at their cruising speed.
    Pass(1.2f);
    std::vector<Ref<SceneObject>> bystanders;
    for (int car = 0; car < count; ++car) {
        cars[car]->Object().SetPose(places[car].Position, places[car].Rotation);
        cars[car]->MainRigidbody()->SetVelocity({});
        cars[car]->MainRigidbody()->SetAngularVelocity({});
        if (!GetParam().WithRoom || *GetParam().WithRoom == car) continue;
        const Vec3 behind = places[car].Position - places[car].Rotation * Vec3::Forward *
                                                       (cars[car]->VehicleSpecificPrefab->MaxLength / 2 + 0.6f);
        bystanders.push_back(SceneObject::Create("Bystander"));
        Content::AddSolidBox(bystanders.back(), "Body", Content::Layer::Character, behind.WithY(junction.y + 0.9f),
                             {0.6f, 1.8f, 0.5f}, places[car].Rotation);
    }
    Pass(0.5f);
    for (int car = 0; car < count; ++car) {
        const auto next = cars[(car + 1) % count];
        ASSERT_TRUE(cars[car]->GetComponentInChildren<TrafficDriver>()->IsHolding(next))
            << "car " << car << " does not wait for the next";
        ASSERT_FALSE(next->GetComponentInChildren<TrafficDriver>()->IsHolding(cars[car]));
    }
    Shot("in-a-circle");

    ExpectThemToDriveOutWithoutTouching(cars);
}

INSTANTIATE_TEST_SUITE_P(PlayCity, PlayCityCircle,
                         ::testing::Values(CarsInACircle{3, std::nullopt}, CarsInACircle{3, 0}, CarsInACircle{3, 1},
                                           CarsInACircle{3, 2}, CarsInACircle{4, std::nullopt}, CarsInACircle{4, 3}),
                         [](const auto& info) {
                             return fmt::format("{}Cars", info.param.Count) +
                                    (info.param.WithRoom ? fmt::format("RoomBehindCar{}Only", *info.param.WithRoom)
                                                         : std::string("RoomBehindEach"));
                         });

/// Where a car of three stands with its nose in the junction, the way it faces, and its model.
struct CarPlace {
    float X, Z, Yaw;
    VehicleList Model = VehicleList::Sedan;
};

class PlayCityPairInACircle : public PlayCity, public ::testing::WithParamInterface<std::array<CarPlace, 3>> {};

// The first car turns across the road into the nose of the second, so that each waits for the other, and the second
// waits also for the third, which waits for the first. The first, which lies more across its lane, backs out of the
// second's way, but the second cannot drive on for the third, nor the third for the first: the first stops giving
// way, one of them backs out of the way of the car that waits for it, and all go on without touching. The three stood
// in the junction for good. Where they stand and their models decide what the backing leads to: the first, backing,
// may come to hold up the third, or the third back out of the way of the second, until each stands giving way to one
// that waits, through the others, for it. The one that has backed clear then stops giving way, and where it meets that
// car nose to nose again it stands and the other backs, so that none of them stands for good, nor goes to and fro for
// as long as the others wait.
TEST_P(PlayCityPairInACircle, ACarThatBackedOutOfTheWayOfOneThatWaitsRoundACircleForItLetsThemAllDriveOn) {
    EmptyAJunction();
    const MapPoint middle = RoadPointAt(junction);
    std::vector<Ref<DrivableVehicle>> cars;
    for (const CarPlace& place : GetParam()) {
        const MapPoint onward = OnwardRoadPoint(middle, place.Yaw);
        cars.push_back(TrafficCarOnLane(junction + (onward->Point - middle->Point).Normalized() * 30, place.Yaw, middle,
                                        onward, place.Model));
        ASSERT_TRUE(cars.back());
    }
    // Past their first second, in which they would set off at their cruising speed.
    Pass(1.2f);
    for (std::size_t car = 0; car < cars.size(); ++car) {
        const CarPlace& place = GetParam()[car];
        const Quat heading = Quat::FromYaw(place.Yaw);
        cars[car]->Object().SetPose(junction + Vec3(place.X, 0, place.Z) -
                                        heading * Vec3::Forward * (cars[car]->VehicleSpecificPrefab->MaxLength / 2) +
                                        Vec3::Up * 0.2f,
                                    heading);
        cars[car]->MainRigidbody()->SetVelocity({});
        cars[car]->MainRigidbody()->SetAngularVelocity({});
    }
    Pass(0.1f);
    const auto holds = [&](int car, int other) {
        return cars[car]->GetComponentInChildren<TrafficDriver>()->IsHolding(cars[other]);
    };
    ASSERT_TRUE(holds(0, 1) && holds(1, 0) && holds(1, 2) && holds(2, 0));
    ASSERT_FALSE(holds(0, 2) || holds(2, 1));
    Shot("held-up");

    // How long they stand before the circle comes undone hangs on the cruising speeds that the traffic draws for the
    // three, which anything else in the city that draws before them shifts: at most draws they have all gone within
    // 30 s, at a few only after 40 s.
    ExpectThemToDriveOutWithoutTouching(cars);
}

INSTANTIATE_TEST_SUITE_P(
    PlayCity, PlayCityPairInACircle,
    ::testing::Values(std::array{CarPlace{0.3f, 0.9f, 120}, CarPlace{1.9f, -0.2f, 270}, CarPlace{-0.9f, -0.2f, 0}},
                      std::array{CarPlace{0.3f, 0.9f, 135}, CarPlace{2.0f, -0.3f, 270}, CarPlace{-1.2f, -0.4f, 10}},
                      std::array{CarPlace{1.24f, 0.88f, 103, VehicleList::Hatchback}, CarPlace{2.59f, -0.02f, 269},
                                 CarPlace{1.48f, -0.71f, 1, VehicleList::Hatchback}},
                      std::array{CarPlace{1.79f, -0.92f, 108}, CarPlace{3.08f, 0.41f, 260}, CarPlace{0.04f, 0.9f, 204}},
                      std::array{CarPlace{1.56f, -0.53f, 126, VehicleList::Van},
                                 CarPlace{2.47f, -1.31f, 256, VehicleList::Hatchback},
                                 CarPlace{0.43f, -1.34f, 31, VehicleList::Truck}}),
    [](const auto& info) {
        std::string models;
        for (const CarPlace& place : info.param) models += EnumName(place.Model);
        return fmt::format("TurnedBy{}", info.param[0].Yaw - 90) +
               (models == "SedanSedanSedan" ? "" : "Among" + models);
    });

TEST_F(PlayCity, PoliceCarsComeByTheStarsAreReplacedAndGoWhenHeDies) {
    StartInCity();
    // No cars drive or stand about him, so that his shots can only bring the two crimes of the killing.
    const auto roadTraffic = Game::Traffic::TrafficManager::Instance();
    roadTraffic->MaxCountVehicles = 0;
    Testing::ClearTrafficCarsAround(HeroPilot::Position(), 200);
    Testing::ClearParkingAround(HeroPilot::Position(), 60);
    Pass(3);
    const auto police = KrTrafficManager::Instance();
    // A killing in the street is two crimes, the attack and the death: two stars.
    ASSERT_TRUE(Testing::ShootAPedestrian(hero));
    hero.WalkTo(Testing::MoneyNearHero()->Object().Position(), 0.3f);
    ASSERT_EQ(police->CurrStarsCount(), 2);

    // Each star brings one crew; the stars fade only 20 s after the last crime.
    const auto quota = [&] { return police->CurrStarsCount() * police->CopsPerStar; };
    EXPECT_TRUE(PassUntil([&] { return PoliceCrews() == quota(); }, 10));
    for (int second = 0; second < 3; ++second) {
        Pass(1);
        EXPECT_LE(PoliceCrews(), quota());
    }
    Shot("police");

    // A crew that is called away, with its car or out on foot, is replaced.
    ASSERT_TRUE(Testing::CallACrewAway());
    Pass(0.1f);
    EXPECT_EQ(PoliceCrews(), quota() - 1);
    EXPECT_TRUE(PassUntil([&] { return PoliceCrews() == quota(); }, 6));
    ASSERT_EQ(police->CurrStarsCount(), 2);

    Testing::KillHero();
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 15));
    EXPECT_EQ(police->CurrStarsCount(), 0);
    EXPECT_TRUE(PoliceCarsOut().empty());
    Pass(6);
    EXPECT_EQ(PoliceCrews(), 0);
    EXPECT_TRUE(PoliceCarsOut().empty());
}

/// Police cars that went out after one crime, for their places to be freed by what befalls them.
class PlayCityPlaces : public PlayCity {
protected:
    void StartWantedForOneCrime() {
        StartInCity();
        Testing::ClearParkingAround(HeroPilot::Position(), 40);
        Pass(3);
        factions = Game::Factions::FactionsManager::Instance();
        police = KrTrafficManager::Instance();
        factions->CommitedACrime();
        ASSERT_TRUE(PassUntil([&] { return police->CurrStarsCount() == 1; }, 1));
    }

    /// Wanted for one crime, he plays on until an officer of the crew that comes for it is out by him.
    Testing::OfficerOut AnOfficerOutForOneCrime() {
        StartWantedForOneCrime();
        return Testing::WaitForAnOfficerOut(*this);
    }

    /// The last police car out whose autopilot meets the condition, once one does within 20 s; none otherwise.
    template <typename Condition>
    Ref<DrivableVehicle> PoliceCarThat(Condition condition) {
        Ref<DrivableVehicle> car;
        PassUntil(
            [&] {
                for (const auto& candidate : PoliceCarsOut()) {
                    if (condition(*candidate->AutoPilot())) car = candidate;
                }
                return static_cast<bool>(car);
            },
            20);
        return car;
    }

    /// A police car out that still chases him.
    Ref<DrivableVehicle> ADrivingPoliceCar() {
        return PoliceCarThat([](const Game::Vehicle::Autopilot& pilot) { return pilot.IsWorking(); });
    }

    /// When the stars fall, the police have nobody out, and they come again for the next crime.
    void ExpectThePoliceToComeAgain() {
        factions->ResetPoliceRelations();
        ASSERT_TRUE(PassUntil([&] { return police->CurrStarsCount() == 0; }, 1));
        // A crew that the star sent meanwhile into the place that was freed, as it does once the last crew has been
        // out for long enough, is still driving and keeps its place: it is called away, so that only a place that
        // nobody holds is left taken.
        for (int crew = 0; crew < 4 && PoliceCrews() > 0 && Testing::CallACrewAway(); ++crew) Pass(0.1f);
        Pass(3);
        EXPECT_FALSE(police->IsCopOverStar()) << "A place is still taken";
        factions->CommitedACrime();
        const auto driving = [] {
            const auto cars = PoliceCarsOut();
            return std::ranges::any_of(cars, [](const auto& car) { return car->AutoPilot()->IsWorking(); });
        };
        EXPECT_TRUE(PassUntil(driving, 12)) << "No police come again";
    }

    Ref<KrTrafficManager> police;
    Ref<Game::Factions::FactionsManager> factions;
};

/// A case of the police places that is played two ways, as each of its suites says.
class PlayCityPlacesTwoWays : public PlayCityPlaces, public ::testing::WithParamInterface<bool> {};

// An officer who lies knocked down when his car goes, as it does once nobody sees it, goes too.
TEST_F(PlayCityPlaces, AnOfficerLyingDownWhenHisCarGoesFreesHisPlace) {
    const auto [car, officer] = AnOfficerOutForOneCrime();
    ASSERT_TRUE(car && officer);
    const auto status = officer->GetComponent<Game::Enemy::HumanoidStatusNPC>();
    status->ReplaceOnRagdoll(true);
    ASSERT_TRUE(status->CurrentRagdoll());
    Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(car);
    Pass(0.5f);
    EXPECT_FALSE(status->CurrentRagdoll() && status->CurrentRagdoll()->IsActiveInScene());
    ExpectThePoliceToComeAgain();
}

// A car that the waypoint police did not send holds none of their places: here the van that a job has him tail. Its
// driver shot at the wheel frees none, so that no more police come for him than his star allows.
TEST_F(PlayCityPlaces, ADriverShotAtTheWheelOfAnotherCarFreesNoPoliceCarsPlace) {
    StartWantedForOneCrime();
    ASSERT_TRUE(PassUntil([&] { return police->CopsVehicleCount() == 1; }, 10));
    const Vec3 ahead = Camera::Main()->Object().Forward().Flat().Normalized();
    const Vec3 at = HeroPilot::Position() + ahead * 12 + Vec3::Up * 0.5f;
    const auto van = Game::Traffic::TrafficManager::Instance()->SpawnQuestCar(
        Content::Vehicles::Prefab(Game::Vehicle::VehicleList::Van), at, ahead, {at, at + ahead * 40});
    ASSERT_TRUE(van);
    const auto driver = van->GetComponentInChildren<Game::Vehicle::DummyDriver>();
    ASSERT_TRUE(driver && driver->DriverStatus);
    using Game::Character::CharacterController::DamageType;
    driver->DriverStatus->OnHit(DamageType::Instant, nullptr, 10000, {}, {});
    ASSERT_TRUE(driver->DriverDead);
    EXPECT_EQ(police->CopsVehicleCount(), 1);
    int mostCrews = 0;
    for (int step = 0; step < 8; ++step) {
        Pass(0.5f);
        mostCrews = std::max(mostCrews, PoliceCrews());
    }
    EXPECT_EQ(mostCrews, 1);
    Shot("van");
}

/// Back in the pool, an officer who got out may come out again as somebody else, whom the car that he left has nothing
/// more to do with: shot, or knocked down in the street.
using PlayCityComebacks = PlayCityPlacesTwoWays;

// His death is not the old car's driver's, and the car does not take him away with it when it goes.
TEST_P(PlayCityComebacks, AnOfficerWhoComesBackAsSomebodyElseIsNothingToHisOldCar) {
    const bool shot = GetParam();
    const auto [car, officer] = AnOfficerOutForOneCrime();
    ASSERT_TRUE(car && officer);
    const auto pilot = car->AutoPilot();
    const auto pool = Game::GlobalComponent::PoolManager::Instance();
    const auto prefab = pool->PrefabOf(officer);
    ASSERT_TRUE(prefab);
    pool->ReturnToPool(officer);
    const auto again = pool->GetFromPool<Game::Enemy::HumanoidNPC>(prefab, HeroPilot::Position() + Vec3(5, 0, 5));
    ASSERT_EQ(again, officer) << "the pool lent out another body";
    Pass(0.5f);

    const auto status = again->GetComponent<Game::Enemy::HumanoidStatusNPC>();
    if (shot) {
        using Game::Character::CharacterController::DamageType;
        status->OnHit(DamageType::Instant, nullptr, 10000, {}, {});
        Pass(0.1f);
        EXPECT_FALSE(pilot->DriverWasKilled) << "his death counted as the old car's driver's";
        return;
    }
    status->ReplaceOnRagdoll(true);
    ASSERT_TRUE(status->CurrentRagdoll());
    Shot("lying");
    pool->ReturnToPool(car);
    Pass(0.5f);
    EXPECT_TRUE(pool->PrefabOf(again)) << "taken back to the pool with the old car";
    EXPECT_TRUE(status->CurrentRagdoll() && status->CurrentRagdoll()->IsActiveInScene());
}

INSTANTIATE_TEST_SUITE_P(PlayCityPlaces, PlayCityComebacks, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Shot" : "KnockedDown"; });

// A police car that runs into the sea with its crew aboard goes once nobody sees it.
TEST_F(PlayCityPlaces, APoliceCarThatSinksFreesItsPlace) {
    StartWantedForOneCrime();
    const auto car = ADrivingPoliceCar();
    ASSERT_TRUE(car);
    const auto pilot = car->AutoPilot();
    car->Object().SetPose(Spots::DeepWater() + Vec3::Up * 3, {});
    car->MainRigidbody()->SetVelocity({});
    ASSERT_TRUE(PassUntil([&] { return car->DeepInWater(); }, 10));
    // The pool may send the same car out again at once.
    EXPECT_TRUE(PassUntil([&] { return !car->Object().IsActiveInScene() || car->AutoPilot() != pilot; }, 10));
    ExpectThePoliceToComeAgain();
}

// A police car that stops by him with nobody at its wheel, whose figure the pool has lent elsewhere, lets nobody out to
// take its place over: it frees the place itself when it goes, and the next crime brings the police again.
TEST_F(PlayCityPlaces, APoliceCarThatStopsWithAnEmptySeatFreesItsPlaceWhenItGoes) {
    StartWantedForOneCrime();
    const auto car = ADrivingPoliceCar();
    ASSERT_TRUE(car);
    const auto pilot = car->AutoPilot();
    const auto figure = car->GetComponentInChildren<Game::Vehicle::DummyDriver>();
    ASSERT_TRUE(figure);
    Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(figure);
    ASSERT_TRUE(PassUntil([&] { return pilot->DriverExit; }, 20)) << "the car never stopped by him";
    EXPECT_EQ(Testing::WaitForAnOfficerOut(*this, 2).Officer, nullptr);
    Shot("empty seat");
    Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(car);
    ExpectThePoliceToComeAgain();
}

// A police car that goes while its officer is still getting out, as it does once nobody sees it, may be sent out
// again at once. It comes with an officer at its wheel, who gets out by him, not with the empty seat of its last chase.
TEST_F(PlayCityPlaces, APoliceCarSentOutAgainAsItsOfficerGotOutComesWithAnotherAtItsWheel) {
    StartWantedForOneCrime();
    auto car = PoliceCarThat([](const Game::Vehicle::Autopilot& pilot) { return pilot.DriverExit; });
    ASSERT_TRUE(car);
    const auto pool = Game::GlobalComponent::PoolManager::Instance();
    pool->ReturnToPool(car);
    // His place freed, the star sends the next car.
    for (const auto& body : FindAllInScenes<Game::Enemy::HumanoidNPC>()) {
        if (body->freeCopSlotOnDeinit()) pool->ReturnToPool(body);
    }
    const auto first = std::exchange(car, ADrivingPoliceCar());
    ASSERT_TRUE(car);
    EXPECT_EQ(car, first) << "the pool sent another car";
    ASSERT_TRUE(car->DummyDriver());
    EXPECT_TRUE(car->DummyDriver()->HaveDriver()) << "nobody at the wheel";
    const auto [stopped, officer] = Testing::WaitForAnOfficerOut(*this);
    EXPECT_TRUE(officer);
    Shot("second chase");
}

// The shared step parks a car as the city parks its own, on the right of the road for the way that it faces, by
// either kerb of a road that runs either way.
TEST_F(PlayCity, ACarThatATestParksAtTheKerbFacesTheWayThatTheTrafficBesideItDrives) {
    using namespace Content::CityPlan;
    const Vec3 roads(RoadX(3), 0, RoadZ(2));
    for (const Vec3 near :
         {roads + Vec3(3, 0, 40), roads + Vec3(-3, 0, 40), roads + Vec3(40, 0, 3), roads + Vec3(40, 0, -3)}) {
        const Pose kerb = Testing::KerbBeside(near);
        const auto offset = OffsetFromCentreLine(kerb.Position, kerb.Rotation * Vec3::Forward);
        ASSERT_TRUE(offset);
        EXPECT_NEAR(*offset, ParkingOffset, 0.01f)
            << "beside (" << (near - roads).x << ", " << (near - roads).z << ") from the junction";
    }
}

// A police car called to him as he sits in a standing car sets off far enough off to stop by it, where roads both near
// him and farther back are free. Set down just behind the car, it came at the flying start of its chase and ran into
// the back of it, at some 85 km/h.
TEST_F(PlayCity, APoliceCarCalledToHimInAStandingCarSetsOffFarEnoughToStopByIt) {
    const auto car = InAStandingCarAtHisKerb();
    ASSERT_TRUE(HeroPilot::IsDriving());
    // The police may start only from the waypoints within two rings round his car.
    const auto traffic = Waypoints::TrafficSystem::Instance();
    const Vec3 parked = car->Object().Position();
    int nearOpen = 0, farOpen = 0;
    const auto& grid = traffic->Grid();
    for (const auto cell : grid.CellsAround(grid.CellAt(parked), 2)) {
        for (const int waypoint : grid.SpawnWaypointsIn(cell, Waypoints::AgentKind::Car)) {
            const float distance = (traffic->Graph->At(waypoint).Position - parked).Flat().Length();
            if (distance >= 6 && distance <= 16) {
                ++nearOpen;
            } else if (distance >= 45 && distance <= 80) {
                ++farOpen;
            } else {
                traffic->CarWaypoints()->Disable(waypoint);
            }
        }
    }
    ASSERT_GT(nearOpen, 0);
    ASSERT_GT(farOpen, 0);
    float fastest = 0;
    // How far from him each car set off. A car called away goes back to the pool, and may come again.
    std::vector<float> startedAt;
    std::vector<Ref<DrivableVehicle>> out;
    const auto watch = [&] {
        fastest = std::max(fastest, car->MainRigidbody()->Velocity().Length() * Game::Vehicle::Driving::KmhPerMps);
        const auto now = PoliceCarsOut();
        for (const auto& police : now) {
            if (!Contains(out, police))
                startedAt.push_back(Vec3::Distance(police->Object().Position(), car->Object().Position()));
        }
        out = now;
    };
    const auto police = KrTrafficManager::Instance();
    const float cooldown = std::exchange(police->CopsSpawnCooldown, 0.25f);
    Game::Factions::FactionsManager::Instance()->CommitedACrime();
    ASSERT_TRUE(PassUntil([&] { return police->CurrStarsCount() == 1; }, 1));

    // Each car sets off from farther back: the first two are called away at once, and the next comes. The police
    // send their three patrol cars in turn, before the helicopter.
    for (int call = 0; call < 2; ++call) {
        ASSERT_TRUE(PassUntil([&] { return watch(), !PoliceCarsOut().empty(); }, 2)) << "call " << call;
        ASSERT_TRUE(Testing::CallACrewAway());
        Pass(0.1f);
    }
    police->CopsSpawnCooldown = cooldown;
    // And the third stops by him.
    const auto stopped = [&] {
        watch();
        return std::ranges::any_of(out, [](const auto& police) { return police->AutoPilot()->DriverExit; });
    };
    EXPECT_TRUE(PassUntil(stopped, 20)) << startedAt.size() << " police cars came";
    Shot("stopped by him");
    EXPECT_EQ(startedAt.size(), 3u);
    for (const float distance : startedAt) EXPECT_GE(distance, 35);
    EXPECT_LT(fastest, 3) << "km/h that his car was shoved to";
    traffic->EnableAllWaypoints();
}

// Where only the roads just behind his standing car are free, a police car still sets off from one of them, and comes
// no faster than it can stop by him in the room that it has: at the full speed of a chase it ran into the back of his
// car and shoved it along the street.
TEST_F(PlayCity, APoliceCarCalledToHimInAStandingCarFromJustBehindItStopsByIt) {
    const auto car = InAStandingCarAtHisKerb();
    ASSERT_TRUE(HeroPilot::IsDriving());
    const auto traffic = Waypoints::TrafficSystem::Instance();
    const Vec3 parked = car->Object().Position();
    int open = 0;
    const auto& grid = traffic->Grid();
    for (const auto cell : grid.CellsAround(grid.CellAt(parked), 2)) {
        for (const int waypoint : grid.SpawnWaypointsIn(cell, Waypoints::AgentKind::Car)) {
            const Vec3 road = traffic->Graph->At(waypoint).Position;
            const float distance = (road - parked).Flat().Length();
            // In his own lane.
            const Vec3 along = car->Object().Forward().Flat().Normalized();
            const float aside = ((road - parked).Flat() - along * Vec3::Dot((road - parked).Flat(), along)).Length();
            if (distance >= 6 && distance <= 16 && Vec3::Dot(road - parked, along) < 0 && aside < 3) {
                ++open;
            } else {
                traffic->CarWaypoints()->Disable(waypoint);
            }
        }
    }
    ASSERT_GT(open, 0);

    Game::Factions::FactionsManager::Instance()->CommitedACrime();
    ASSERT_TRUE(PassUntil([] { return KrTrafficManager::Instance()->CurrStarsCount() == 1; }, 1));
    float fastest = 0;
    const auto watch = [&] {
        fastest = std::max(fastest, car->MainRigidbody()->Velocity().Length() * Game::Vehicle::Driving::KmhPerMps);
    };
    // Each time that the police look for a road to set off from, they try a few of those in the cells about him, drawn
    // at random among the closed ones too, so that the one left open may take them some tries to come upon.
    ASSERT_TRUE(PassUntil([&] { return watch(), !PoliceCarsOut().empty(); }, 20)) << "no police car set off";
    const auto police = PoliceCarsOut().front();
    const float startedAt = Vec3::Distance(police->Object().Position(), parked);
    EXPECT_LT(startedAt, 20);
    EXPECT_TRUE(PassUntil([&] { return watch(), police->AutoPilot() && police->AutoPilot()->DriverExit; }, 15))
        << "it set off " << startedAt << " m from him";
    Shot("stopped by him");
    EXPECT_LT(fastest, 3) << "km/h that his car was shoved to";
    traffic->EnableAllWaypoints();
}

// He stands by his home's door, just across the edge of the traffic grid's cell that the door stands in, and looks
// along the street away from that edge. The cells about him reach little more than 40 m on the side behind the camera,
// where a police car may set off unseen, and every road as far off as that lies ahead of it. A police car called to
// him sets off all the same, from a nearer road behind him, and stops by him: none came for as long as his star lasted.
TEST_F(PlayCity, APoliceCarCalledToHimByTheEdgeOfHisCellSetsOffFromANearerRoadAndStopsByHim) {
    StartInCity();
    const auto traffic = Waypoints::TrafficSystem::Instance();
    const auto& grid = traffic->Grid();
    const Vec3 door = Spots::Doorstep().Position;
    Vec3 spot = door;
    while (grid.CellAt(spot).Column == grid.CellAt(door).Column) spot.x -= 0.1f;
    ASSERT_LT(door.x - spot.x, 4) << "the door stands by its cell's west edge";
    hero.Place(spot + Vec3::Left * 2, 270);
    Testing::ClearWalkersAround(HeroPilot::Position(), 40);

    const SceneObject& camera = Camera::Main()->Object();
    const Vec3 eye = camera.Position();
    const Vec3 ahead = camera.Forward().Flat().Normalized();
    int behind = 0;
    for (const auto cell : grid.CellsAround(grid.CellAt(HeroPilot::Position()), 1)) {
        for (const int waypoint : grid.SpawnWaypointsIn(cell, Waypoints::AgentKind::Car)) {
            const Vec3 road = traffic->Graph->At(waypoint).Position;
            // A car's length behind the camera is as near as one on it may start unseen.
            const bool wellBehind = Vec3::Dot(road - eye, ahead) < -4;
            if ((road - HeroPilot::Position()).Flat().Length() >= 40) {
                EXPECT_FALSE(wellBehind) << testing::PrintToString(road) << " lies behind the camera";
            } else {
                behind += wellBehind;
            }
        }
    }
    ASSERT_GT(behind, 0);

    Game::Factions::FactionsManager::Instance()->CommitedACrime();
    ASSERT_TRUE(PassUntil([] { return KrTrafficManager::Instance()->CurrStarsCount() == 1; }, 1));
    ASSERT_TRUE(PassUntil([] { return !PoliceCarsOut().empty(); }, 5)) << "no police car set off";
    const auto police = PoliceCarsOut().front();
    const Vec3 start = police->Object().Position();
    Shot("set off");
    EXPECT_LT((start - HeroPilot::Position()).Flat().Length(), 40);
    EXPECT_LT(Vec3::Dot(start - eye, ahead), 0) << "it set off ahead of the camera";
    EXPECT_TRUE(PassUntil([&] { return police->AutoPilot() && police->AutoPilot()->DriverExit; }, 15))
        << "it stands " << Vec3::Distance(police->Object().Position(), HeroPilot::Position()) << " m from him";
    Shot("stopped by him");
    EXPECT_LT(Vec3::Distance(police->Object().Position(), HeroPilot::Position()), 20);
    EXPECT_TRUE(HeroPilot::IsOnHisFeet()) << "it ran him down";
}

/// A police car wrecked after its officer got out, who lives on or was shot first: his place is his to free.
using PlayCityWrecks = PlayCityPlacesTwoWays;

TEST_P(PlayCityWrecks, AWreckedPoliceCarFreesNoPlaceThatItsOfficerHolds) {
    const bool officerShot = GetParam();
    const auto [car, officer] = AnOfficerOutForOneCrime();
    ASSERT_TRUE(car && officer);
    using Game::Character::CharacterController::DamageType;
    const auto status = officer->GetComponent<Game::Enemy::HumanoidStatusNPC>();
    // A car whose officer is dead goes back to the pool once it has been out of sight for a few seconds, and may come
    // out again as the next crew's: he keeps an eye on it, and the pool tells if it goes all the same.
    const auto carWent = std::make_shared<bool>(false);
    Game::GlobalComponent::PoolManager::Instance()->AddBeforeReturnEvent(
        car, [carWent](Ref<SceneObject>) { *carWent = true; });
    if (officerShot) {
        status->OnHit(DamageType::Instant, nullptr, 10000, {}, {});
        ASSERT_TRUE(status->IsDead());
        hero.Face(car->Object().Position());
        // He frees his place as he falls, and the next crew comes for it.
        ASSERT_TRUE(PassUntil([&] { return police->CopsVehicleCount() == 1 && PoliceCrews() == 1; }, 6));
    }
    ASSERT_EQ(police->CopsVehicleCount(), 1);
    ASSERT_FALSE(*carWent) << "the car went back to the pool before it was wrecked";

    // Well out of the blast's reach of anyone, so that it kills nobody who holds a place.
    car->Object().SetPosition(car->Object().Position() + Vec3(0, 60, 0));
    car->MainRigidbody()->SetVelocity({});
    const auto body = car->GetComponentInChildren<Game::Vehicle::VehicleStatus>();
    body->OnHit(DamageType::Instant, nullptr, 100000, {}, {});
    ASSERT_TRUE(body->IsDead());
    // The place that is taken stays taken, and no other crew comes.
    int mostCrews = 0;
    for (int step = 0; step < 8; ++step) {
        Pass(0.5f);
        EXPECT_EQ(police->CopsVehicleCount(), 1) << "after " << (step + 1) * 0.5f << " s";
        mostCrews = std::max(mostCrews, PoliceCrews());
    }
    EXPECT_EQ(mostCrews, 1);
    Shot("wreck");

    // The one crew out is called away, in its car or on foot.
    ASSERT_TRUE(Testing::CallACrewAway());
    EXPECT_EQ(police->CopsVehicleCount(), 0);
    ExpectThePoliceToComeAgain();
}

INSTANTIATE_TEST_SUITE_P(PlayCityPlaces, PlayCityWrecks, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Shot" : "OnFoot"; });

TEST_F(PlayCity, RoadPoliceWhoseCrewGotOutAreReplacedAndFreeNoPlacesOfTheWaypointPolice) {
    StartInCity();
    // Hardy enough for the officers' blows while he waits for the stars to fall.
    HeroPilot::Hero()->Health->Setup(20000, 20000);
    const auto roadTraffic = Game::Traffic::TrafficManager::Instance();
    const auto waypointPolice = KrTrafficManager::Instance();
    // The city's road traffic sends no police. Here it sends a car a star and has room for them, and the waypoint
    // police send none: a car of theirs would mean that a crew freed a place that they never took.
    roadTraffic->CopsPerStar = 1;
    roadTraffic->MaxCountVehicles += 4;
    // Police cars for every star, where the city's lists send helicopters and a tank from the fourth on.
    auto& lists = roadTraffic->m_CopsSpawnList.m_Details;
    lists.assign(lists.size(), lists.front());
    waypointPolice->CopsPerStar = 0;
    const auto onTheRoad = [&](const Ref<DrivableVehicle>& car) {
        return car->Object().IsUnder(roadTraffic->Object());
    };
    // A car that goes back to the pool may come out again as the next one between two looks, so the pool tells of
    // each car that goes.
    const auto pool = Game::GlobalComponent::PoolManager::Instance();
    const auto wentBack = std::make_shared<OrderedSet<Ref<DrivableVehicle>>>();
    OrderedSet<Ref<DrivableVehicle>> seen;
    int arrivals = 0, waypointCars = 0;
    const auto count = [&] {
        OrderedSet<Ref<DrivableVehicle>> now;
        for (const Ref<DrivableVehicle>& car : PoliceCarsOut()) {
            if (!onTheRoad(car)) {
                ++waypointCars;
                continue;
            }
            now.insert(car);
            if (seen.contains(car) && !wentBack->contains(car)) continue;
            ++arrivals;
            wentBack->erase(car);
            pool->AddBeforeReturnEvent(car, [wentBack, car](Ref<SceneObject>) { wentBack->insert(car); });
        }
        seen = now;
    };
    const auto watch = [&](const std::function<bool()>& done, float seconds) {
        return PassUntil(
            [&] {
                count();
                return done();
            },
            seconds);
    };

    Pass(3);
    ASSERT_TRUE(Testing::ShootAPedestrian(hero));
    // Two stars for the man he shot, and more when a shot of his found somebody else.
    const auto stars = static_cast<size_t>(waypointPolice->CurrStarsCount());
    ASSERT_GE(stars, 2u);
    // The man he shot may have led him off the pavement, into a forecourt or between the houses, where no car can
    // pull up beside him: he steps back onto the middle of it, and waits there.
    namespace CityPlan = Content::CityPlan;
    const auto fromRoad = [](float along, float first) { return std::remainder(along - first, CityPlan::Pitch); };
    const Vec3 shotAt = HeroPilot::Position();
    const Vec2 off{fromRoad(shotAt.x, CityPlan::RoadX(0)), fromRoad(shotAt.z, CityPlan::RoadZ(0))};
    const float kerbToMiddle = CityPlan::RoadWidth / 2 + CityPlan::PavementWidth / 2;
    const bool alongX = std::abs(off.x) > std::abs(off.y);
    const Vec3 onPavement = alongX ? Vec3(shotAt.x, shotAt.y, shotAt.z - off.y + Math::Sign(off.y) * kerbToMiddle)
                                   : Vec3(shotAt.x - off.x + Math::Sign(off.x) * kerbToMiddle, shotAt.y, shotAt.z);
    Testing::WalkRoundTo(hero, onPavement, 1);
    // The city's own cars may have filled the room on the road before he was wanted; now they go, so that the cars
    // that the stars call find room whatever the city drew.
    const auto makeRoom = [] { Testing::ClearTrafficCarsAround(HeroPilot::Position(), 2 * CityPlan::Size); };
    makeRoom();
    ASSERT_TRUE(watch([&] { return seen.size() == stars; }, 15))
        << seen.size() << " road police cars for " << stars << " stars, " << arrivals << " came";
    Shot("road-police");

    // A car stops for him as soon as he stands beside or behind it, near or far, and its crew gets out; the empty car
    // goes once he is away and it is out of sight.
    Ref<DrivableVehicle> left;
    ASSERT_TRUE(watch(
        [&] {
            for (const Ref<DrivableVehicle>& car : seen) {
                if (car->AutoPilot()->DriverExit) left = car;
            }
            return static_cast<bool>(left);
        },
        30));
    const int before = arrivals;
    const auto leftWent = std::make_shared<bool>(false);
    pool->AddBeforeReturnEvent(left, [leftWent](Ref<SceneObject>) { *leftWent = true; });
    // He walks off along the middle of his pavement: straight away from the car could lead him into the houses.
    const Vec3 fromCar = onPavement - left->Object().Position();
    const Vec3 away =
        onPavement + (alongX ? Vec3(Math::Sign(fromCar.x) * 60, 0, 0) : Vec3(0, 0, Math::Sign(fromCar.z) * 60));
    // A car stands at the kerb where he stops, the only one there, and he steps up to it until it is offered to him.
    Testing::ClearParkingAround(away, 15);
    Testing::ClearTrafficCarsAround(away, 15);
    const auto offered = Testing::ParkAtKerb(away);
    // A police car that has caught up with him may stop across his way, and he gets round it.
    Testing::WalkRoundTo(hero, away, 2, [&](int attempt) { Shot(fmt::format("held up {}", attempt)); });
    // Right at its side, nearer to it than a police car that has followed him can stand. He makes for where it stands
    // now, as a police car that pulled up beside him may have shoved it up the kerb; where its body stops him short,
    // he is as near to it as anyone can be.
    try {
        hero.WalkTo(offered->Object().Position(), 1.8f, 10);
    } catch (const std::runtime_error&) {
    }
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    EXPECT_TRUE(PassUntil([&] { return interactions->LastDrivableVehicle() == offered; }, 2))
        << "the car at the kerb is not offered to him, "
        << Vec3::Distance(HeroPilot::Position(), offered->Object().Position()) << " m from it";
    EXPECT_TRUE(watch([&] { return *leftWent; }, 20));
    // Its place is free again: once the police have given him up and he is wanted again, cars come until there is one
    // for each star, which could not happen if the car that went kept its place.
    ASSERT_TRUE(watch([&] { return waypointPolice->CurrStarsCount() == 0; }, 40));
    ASSERT_TRUE(Testing::ShootAPedestrian(hero));
    const auto wanted = static_cast<size_t>(waypointPolice->CurrStarsCount());
    ASSERT_GE(wanted, 2u);
    makeRoom();
    EXPECT_TRUE(watch([&] { return arrivals > before && seen.size() == wanted; }, 15))
        << seen.size() << " road police cars for " << wanted << " stars";
    Shot("replaced");

    // His death calls the road police off: the cars that are near him go back at once (he has been offered one
    // at the end of his walk), and any farther off lose their crew at his home and go once unseen.
    count();
    OrderedSet<Ref<DrivableVehicle>> near;
    for (const Ref<DrivableVehicle>& car : seen) {
        if ((car->Object().Position() - HeroPilot::Position()).Length() <= 160) near.insert(car);
    }
    ASSERT_TRUE(interactions->LastDrivableVehicle());
    Testing::KillHero();
    Pass(0.1f);
    count();
    for (const Ref<DrivableVehicle>& car : near) EXPECT_FALSE(seen.contains(car));
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 15));
    EXPECT_EQ(waypointPolice->CurrStarsCount(), 0);
    // A car that has come as far as his home before its crew got out goes once he has turned his back on it.
    watch([&] { return seen.empty(); }, 10);
    if (!seen.empty()) hero.AimAt(HeroPilot::Position() * 2 - (*seen.begin())->Object().Position() + Vec3::Up * 1.5f);
    EXPECT_TRUE(watch([&] { return seen.empty(); }, 60));
    const int afterwards = arrivals;
    Pass(10);
    count();
    EXPECT_EQ(arrivals, afterwards);
    EXPECT_TRUE(seen.empty());
    Shot("police-gone");
    count();
    EXPECT_EQ(waypointCars, 0);
}

TEST_F(PlayCity, AcrossTheCityAtSpeedSectorsFollowAndStolenCarsHoldTheirPlacesUntilWrecked) {
    using namespace Content;
    StartInCity();
    // The cars he takes earn him stars; no crews are sent for them, since a police car that cuts in ahead of him holds
    // him to its own speed, and whether he crosses into a sector at speed would then be up to it.
    Testing::SendNoPolice();
    const auto sectors = Game::GlobalComponent::SectorManager::Instance();
    const auto traffic = Game::Traffic::TrafficManager::Instance();
    DrivingPilot driver(*this);
    constexpr float LookEvery = 0.5f;  // Seconds.

    // The junction that a car is about to reach.
    const auto nearestRoad = [](float along, float first) {
        return along - std::remainder(along - first, CityPlan::Pitch);
    };
    const auto junctionAhead = [&](const DrivableVehicle& car) {
        const Vec3 ahead = car.Object().PointToWorld({0, 0, 20});
        return Vec3{nearestRoad(ahead.x, CityPlan::RoadX(0)), 0, nearestRoad(ahead.z, CityPlan::RoadZ(0))};
    };
    // He drives to the farther end of the city. A car that he takes for it waits at a junction off the middle column,
    // from which either end is a block nearer, too near for the way that is watched to be long enough; and it is not
    // headed away from that end, since a van turned about in the road can end up on the pavement, pinned to a lamp
    // post.
    const auto eastward = [](Vec3 junction) { return junction.x < CityPlan::Size / 2; };
    const auto aGoodStart = [&](const DrivableVehicle& car) {
        const Vec3 junction = junctionAhead(car);
        const float heading = car.Object().Forward().x;
        return std::abs(junction.x - CityPlan::RoadX(CityPlan::Columns / 2)) > 1 &&
               (eastward(junction) ? heading > -0.5f : heading < 0.5f);
    };

    // Takes a car that stands in the traffic, and gets out again; false when there is none to take. None within reach
    // of the gang's corner, whose members come out as he nears it and attack on sight: one followed him from car to car
    // and beat him to death as he waited for the next, and his death sent all that he had taken back to the pool.
    std::vector<Ref<DrivableVehicle>> taken;
    const auto awayFromTheGang = [](const DrivableVehicle& car) {
        return Vec3::Distance(car.Object().Position(), GangCorner()) > 120;
    };
    const auto stealACar = [&](bool andLeave, std::function<bool(const DrivableVehicle&)> wanted = {}) {
        Ref<DrivableVehicle> car;
        const auto findOne = [&] {
            for (const Ref<DrivableVehicle>& candidate : TrafficCars()) {
                if (candidate->DummyDriver() && WaitsAtRed(*candidate) && awayFromTheGang(*candidate) &&
                    (!wanted || wanted(*candidate)))
                    car = candidate;
            }
            return static_cast<bool>(car);
        };
        // A car may move off with the green before he reaches its door; then he tries another.
        for (int tries = 0; !HeroPilot::IsDriving(); ++tries) {
            if (tries == 3 || !PassUntil(findOne, 90)) return false;
            hero.Place(car->Object().PointToWorld({-3, 0, 0}), car->Object().Euler().y + 90);
            try {
                hero.Enter(car);
            } catch (const std::runtime_error&) {
                car = nullptr;
            }
        }
        taken.push_back(car);
        if (andLeave) {
            driver.Stop();
            hero.Leave();
        }
        return true;
    };
    ASSERT_TRUE(stealACar(false, aGoodStart));

    // Into the junction ahead, then east or west along its cross road, to the far end of the city. The turn out of the
    // junction may swing wide into the far lane, so the cars that wait about it are sent off first: one that stood at
    // the lights there held the car nose to nose for the drive's whole minute.
    const Vec3 start = junctionAhead(*DrivingPilot::Vehicle());
    Testing::ClearTrafficCarsAround(start, 30);
    driver.DriveTo(start, 30, 4);
    const float road = start.z;
    const bool east = eastward(start);
    int checks = 0, fastChecks = 0, aheadDark = 0, stashWrong = 0, lingering = 0, mostCars = 0;
    int fewestWalkersNear = std::numeric_limits<int>::max();
    // Seconds outside the active sectors and out of view, and where it was.
    OrderedMap<Ref<DrivableVehicle>, std::pair<float, Vec3>> outOfSight;
    float nextLook = Time::Now();
    const auto lookAbout = [&] {
        if (Time::Now() < nextLook) return;
        nextLook = Time::Now() + LookEvery;
        ++checks;
        // Most of a sector's length ahead is always lit. A sector entered at speed also lights the block beyond the
        // next one, so the way is lit half as far again.
        const Vec3 heading = DrivingPilot::Vehicle()->Object().Forward().Flat().Normalized();
        std::vector<int> lit;
        sectors->GetAllActiveSectorsNonAlloc(lit);
        const bool reachesAhead = SizeOf(OrderedSet<int>(lit.begin(), lit.end())) > 9;
        fastChecks += reachesAhead;
        aheadDark += !sectors->IsInActiveSector(HeroPilot::Position() + heading * (reachesAhead ? 150.0f : 80.0f));
        for (const auto& light : FindAllInScenes<Game::Traffic::TrafficLight>(Inactive::Include)) {
            const SceneObject& group = *light->Object().Parent();
            stashWrong += group.IsActive() != sectors->IsInActiveSector(group.Position());
        }
        // A car outside the active sectors and out of view goes at its next check, twice a second, unless it set off
        // from a lit sector less than two seconds ago.
        for (const Ref<DrivableVehicle>& car : TrafficCars()) {
            const Vec3 place = car->Object().Position();
            const bool seen = Game::Character::CameraManager::Instance()->IsInCameraFrustrum(place);
            auto& [away, last] = outOfSight[car];
            // A car that jumped has been given back to the pool and sent out again.
            const bool sentAgain = Vec3::Distance(place, last) > 30;
            last = place;
            away = seen || sectors->IsInActiveSector(place) || sentAgain ? 0 : away + LookEvery;
            lingering += away > 3;
        }
        mostCars = std::max(mostCars, SizeOf(TrafficCars()));
        // The crowd moves with him: there are always people on the streets about him.
        const auto isNear = [](const Ref<Game::Enemy::BaseNPC>& person) {
            return Vec3::Distance(person->Object().Position(), HeroPilot::Position()) < 150;
        };
        fewestWalkersNear =
            std::min(fewestWalkersNear, static_cast<int>(std::ranges::count_if(Testing::Walkers(), isNear)));
        if (checks == 20) Shot("at-speed");
    };
    int legs = 0;
    for (int junction = 1; junction < CityPlan::Columns; ++junction) {
        const int column = east ? junction : CityPlan::Columns - 1 - junction;
        if (east ? CityPlan::RoadX(column) < start.x + 40 : CityPlan::RoadX(column) > start.x - 40) continue;
        // Down the middle of the road, between the lanes, to pass the queues at the lights.
        driver.DriveTo({CityPlan::RoadX(column), 0, road}, 90, 8);
        // From the second junction on: sectors entered while turning reach ahead at a slant.
        if (++legs == 2) driver.OnTheWay = lookAbout;
    }
    driver.OnTheWay = nullptr;
    EXPECT_GE(checks, 30);
    EXPECT_GE(fastChecks, checks / 3);
    EXPECT_EQ(aheadDark, 0);
    EXPECT_EQ(stashWrong, 0);
    EXPECT_EQ(lingering, 0);
    EXPECT_LE(mostCars, traffic->MaxCountVehicles);
    EXPECT_GE(fewestWalkersNear, 10);

    // A car taken from the traffic keeps its place in it until it is wrecked. Once he has taken as many as the traffic
    // may have out, it sends no more; wrecking them frees the places again.
    driver.Stop();
    hero.Leave();
    bool noneToTake = false;
    while (SizeOf(taken) < 12 && !noneToTake) noneToTake = !stealACar(true);
    Pass(30);
    Shot("after-a-dozen");
    std::vector<Ref<DrivableVehicle>> standing;  // Where he left them, not given back to the traffic.
    for (const Ref<DrivableVehicle>& car : taken) {
        if (car && car->Object().IsActive() && !Contains(TrafficCars(), car) && !Contains(standing, car))
            standing.push_back(car);
    }
    if (noneToTake) EXPECT_EQ(SizeOf(standing) + SizeOf(TrafficCars()), traffic->MaxCountVehicles);
    for (const Ref<DrivableVehicle>& car : standing) car->DestroyVehicle();
    EXPECT_TRUE(PassUntil([&] { return SizeOf(TrafficCars()) >= traffic->MaxCountVehicles / 2; }, 60));
}

TEST_F(PlayCity, StreetPropsAreKnockedOverAndComeBackAndThinOutWithDistance) {
    using Game::GlobalComponent::PseudoDynamicObject;
    using Kr::Scripts::ObjectProps;
    StartInCity();
    // What the shots and the runs do to the props is what is measured, so no traffic, police or passer-by gets in the
    // way of the hero's car or his aim.
    Testing::StopTraffic();
    Testing::SendNoPolice();
    const auto nearest = [](const auto& props) {
        return *std::ranges::min_element(props, {}, [](const auto& prop) {
            return Vec3::Distance(prop->Object().Position(), HeroPilot::Position());
        });
    };
    const auto drawn = [](const Component& prop) {
        const auto look = prop.GetComponent<MeshRenderer>();
        return look->IsEnabled() && prop.Object().IsActiveInScene();
    };

    // Near him every bin is there and drawn with its shadow; far off, and out of view, the grid has put them away.
    int nearMissing = 0, nearShadowless = 0, farDrawn = 0, farActive = 0;
    for (const auto& bin : FindAllInScenes<ObjectProps>(Inactive::Include)) {
        const float distance = Vec3::Distance(bin->Object().Position(), HeroPilot::Position());
        const auto look = bin->GetComponent<MeshRenderer>();
        if (distance < 30) {
            nearMissing += !drawn(*bin);
            nearShadowless += look->Shadows != ShadowCasting::On;
        } else if (distance > 200) {
            farDrawn += drawn(*bin);
            farActive += bin->Object().IsActive() &&
                         !Game::Character::CameraManager::Instance()->IsInCameraFrustrum(bin->Object().Position());
        }
    }
    EXPECT_EQ(nearMissing, 0);
    EXPECT_EQ(nearShadowless, 0);
    EXPECT_EQ(farDrawn, 0);
    EXPECT_EQ(farActive, 0);

    // A shot knocks a bin over; once he has looked away for a while it stands where it stood.
    const auto bin = nearest(FindAllInScenes<ObjectProps>());
    const Vec3 binPlace = bin->Object().Position();
    Testing::ClearWalkersAround(binPlace, 15);
    hero.Place(bin->Object().PointToWorld({0, 0, -6}), bin->Object().Euler().y);
    Pass(0.5f);
    for (int shots = 0; shots < 20 && bin->MainBody()->IsKinematic(); ++shots) {
        hero.AimAt(binPlace + Vec3::Up * 0.5f, 1);
        hero.Use(HeroPilot::Control::Fire, 0.15f);
    }
    EXPECT_FALSE(bin->MainBody()->IsKinematic());
    Pass(1);
    Shot("bin-knocked");
    hero.Face(HeroPilot::Position() + (HeroPilot::Position() - binPlace).Flat() * 10);
    EXPECT_TRUE(PassUntil([&] { return bin->MainBody()->IsKinematic(); }, 10));
    EXPECT_CLOSE(bin->Object().Position(), binPlace, 0.01f);

    DrivingPilot driver(*this);
    // From the road, over the kerb, and on through the prop; the props' own frame runs along the kerb.
    const auto ramInto = [&](const SceneObject& prop, Vec3 runUp, Vec3 beyond) {
        runUp = prop.PointToWorld(runUp);
        beyond = prop.PointToWorld(beyond);
        const Vec3 middle = (runUp + beyond) * 0.5f;
        const float reach = Vec3::Distance(runUp, beyond) * 0.5f + 10;
        Testing::ClearParkingAround(middle, reach);
        Testing::ClearTrafficCarsAround(middle, reach);
        Testing::ClearWalkersAround(middle, reach);
        const Quat towards = Quat::LookRotation((beyond - runUp).Flat());
        const auto car = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
            Content::Vehicles::Prefab(Game::Vehicle::VehicleList::Sedan), runUp, towards);
        hero.Place(runUp + towards * Vec3(-3, 0, 0), towards.Euler().y + 90);
        hero.Enter(car);
        try {
            driver.DriveTo(beyond, 60, 1, 15);
        } catch (const std::runtime_error&) {
            // The prop may stop the car short of the point beyond it.
        }
        driver.Stop();
        hero.Leave();
    };
    // The hero's car shoves a bin aside. It comes in steeply, as the lamp post stands 8 m before the bin.
    const auto rammed = nearest(FindAllInScenes<ObjectProps>());
    const Vec3 rammedPlace = rammed->Object().Position();
    ramInto(rammed->Object(), {-14, 0, 4.5f}, {6, 0, -2});
    EXPECT_FALSE(rammed->MainBody()->IsKinematic());
    EXPECT_GT(Vec3::Distance(rammed->Object().Position(), rammedPlace), 1);

    // A car at speed tears a hydrant loose. It stands again once its sector has been put away, here by his death.
    const auto hydrant = nearest(FindAllInScenes<PseudoDynamicObject>());
    const Vec3 hydrantPlace = hydrant->Object().Position();
    ramInto(hydrant->Object(), {-30, 0, 3.6f}, {15, 0, -1.8f});
    EXPECT_TRUE(hydrant->Body());
    EXPECT_GT(Vec3::Distance(hydrant->Object().Position(), hydrantPlace), 0.3f);
    Shot("hydrant-loose");

    Testing::KillHero();
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 15));
    EXPECT_TRUE(PassUntil([&] { return hydrant->Object().IsActive() && !hydrant->Body(); }, 10));
    EXPECT_CLOSE(hydrant->Object().Position(), hydrantPlace, 0.01f);
}

// A bin that flies into a passer-by is a crime of the hero's only when he sent it flying; one that somebody else sent
// flying is nobody's crime, one that lies where it fell hurts nobody, and one that lay still until something else
// shoved it on is no longer the doing of whoever had knocked it over.
TEST_F(PlayCity, ABinThatHitsAPasserbyIsTheCrimeOfWhoeverSentItFlying) {
    using Game::Character::CharacterController::HitEntity;
    using Kr::Scripts::ObjectProps;
    StartInCity();
    Tap("Skip tutorial");
    Testing::StopTraffic();
    const auto factions = Game::Factions::FactionsManager::Instance();
    const auto heat = [&] { return factions->GetPlayerRelationsValue(Game::Factions::Faction::Police); };
    const auto person = [](Vec3 at) {
        const auto body = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
            Content::MakeCharacter(Content::People::Cast::Pedestrians().front()), at);
        body->Init();
        return body;
    };
    const auto bystander = person(HeroPilot::Position() + Vec3(0, 0, -30));

    struct Case {
        const char* Sender;
        Ref<HitEntity> Owner;
        float Speed;  ///< Metres a second, towards the passer-by.
        bool Hurts;
        float HeatChange;
        bool LaidFirst = false;  ///< Knocked over and left to come to rest before it flies.
        bool HurtByTheSender = true;
    };
    auto bins = FindAllInScenes<ObjectProps>();
    std::ranges::sort(bins, {},
                      [](const auto& bin) { return Vec3::Distance(bin->Object().Position(), HeroPilot::Position()); });
    const Ref<HitEntity> theHero = HeroPilot::Hero();
    const Ref<HitEntity> passerby = bystander->StatusNpc;
    const std::vector<Case> cases{Case{"the hero", theHero, 5, true, -2}, Case{"a passer-by", passerby, 5, true, 0},
                                  Case{"nobody, as a car", nullptr, 5, true, 0},
                                  Case{"the hero, long ago", theHero, 0, false, 0},
                                  Case{"the hero, long ago, and shoved on by a car", theHero, 5, true, 0, true, false}};
    for (std::size_t at = 0; at < cases.size(); ++at) {
        const Case& each = cases[at];
        SCOPED_TRACE(each.Sender);
        const auto bin = bins.at(at * 2);
        const Vec3 from = bin->Object().Position();
        const Vec3 towards = (HeroPilot::Position() - from).Flat().Normalized();
        if (each.Speed == 0 || each.LaidFirst) {
            // Knocked over, and left to come to rest.
            bin->Hit(each.Owner, towards, from);
            Pass(2);
        }
        ASSERT_EQ(bin->MainBody()->IsKinematic(), !each.LaidFirst && each.Speed > 0);
        const auto victim = person(bin->Object().Position() + towards * (each.Speed > 0 ? 1.5f : 0));
        const auto hitBy = std::make_shared<std::optional<Ref<HitEntity>>>();
        victim->StatusNpc->OnHitEvent.Add([hitBy](Ref<HitEntity> hitter) { *hitBy = hitter; });
        Pass(0.3f);
        if (each.Speed > 0) {
            if (!each.LaidFirst) bin->Hit(each.Owner, towards, from);
            bin->MainBody()->SetVelocity(towards * each.Speed);
        }
        const float before = heat();
        PassUntil([&] { return hitBy->has_value(); }, 1.5f);
        EXPECT_EQ(hitBy->has_value(), each.Hurts);
        if (each.Hurts && hitBy->has_value()) EXPECT_EQ(**hitBy, each.HurtByTheSender ? each.Owner : nullptr);
        EXPECT_EQ(heat() - before, each.HeatChange);
        factions->ResetPoliceRelations();
    }
}

TEST_F(PlayCity, ACarDrivenAtARampFliesOffItFasterAndLandsOnItsWheels) {
    StartInCity();
    for (std::size_t ramp = 0; ramp < Ramps().size(); ++ramp) {
        SCOPED_TRACE(fmt::format("ramp {}", ramp));
        const Pose& foot = Ramps()[ramp];
        // A run-up across the car park, with the ramp dead ahead.
        const Vec3 start = foot.Position + foot.Rotation * Vec3(0, 0.5f, -18);
        const auto car = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
            Content::Vehicles::Prefab(Game::Vehicle::VehicleList::Sedan), start, foot.Rotation);
        hero.Place(start + foot.Rotation * Vec3(-3, 0, 0), foot.Rotation.Euler().y + 90);
        hero.Enter(car);
        Shot(fmt::format("ramp-{}-run-up", ramp));
        const auto body = car->MainRigidbody();
        const float groundY = car->Object().Position().y;
        const Vec3 ahead = foot.Rotation * Vec3::Forward;
        const auto past = [&](float metres) {
            return Vec3::Dot(car->Object().Position() - foot.Position, ahead) > metres;
        };

        DrivingPilot driver(*this);
        driver.Steer(Vec2::Up);
        float speed = body->Velocity().Length(), boost = 1, takeOff = 0, highest = groundY;
        bool shot = false;
        const bool cleared = PassUntil(
            [&] {
                const float now = body->Velocity().Length();
                if (speed > 5 && now / speed > boost) {
                    boost = now / speed;
                    takeOff = speed;
                }
                speed = now;
                if (past(10)) highest = std::max(highest, car->Object().Position().y);
                if (past(14) && !shot) shot = (Shot(fmt::format("ramp-{}-flying", ramp)), true);
                return past(22);
            },
            8);
        driver.Stop();
        ASSERT_TRUE(cleared);
        EXPECT_GT(highest - groundY, 1.2f) << "airborne beyond the lip";
        const auto jumps = FindAllInScenes<RampJump>();
        const auto lip = *std::ranges::min_element(
            jumps, {}, [&](const auto& jump) { return Vec3::Distance(jump->Object().Position(), foot.Position); });
        EXPECT_NEAR(boost, lip->factor, 0.03f) << "the lip sent it on faster, once";
        EXPECT_GT(takeOff, 12) << "metres a second";
        EXPECT_TRUE(PassUntil([&] { return std::abs(car->Object().Position().y - groundY) < 0.3f; }, 4));
        EXPECT_LT(Vec3::Angle(car->Object().Up(), Vec3::Up), 20);
        Shot(fmt::format("ramp-{}-landed", ramp));
        hero.Leave();
        Pass(1);
    }
}

TEST_F(PlayCity, AHeroWhoFindsHimselfInsideABuildingIsPutOutOnTheGroundNearby) {
    StartInCity();
    // A house on a street of houses two blocks from the home, where no giver waits, and no car drives or stands about
    // it: where he is put out is drawn at random, and a giver's offer, a car or a passer-by there would stop his walk.
    Testing::StopTraffic();
    const Vec3 street = Spots::TwoStreetsSouth().Position;
    const auto insides = FindAllInScenes<DontGoTrowBuilding>();
    ASSERT_FALSE(insides.empty());
    const auto house = *std::ranges::min_element(
        insides, {}, [&](const auto& inside) { return Vec3::Distance(inside->Object().Position(), street); });
    Testing::ClearParkingAround(house->Object().Position(), 60);
    const Bounds walls = house->GetComponent<Collider>()->WorldBounds();
    hero.Place(walls.Center.WithY(walls.Min().y + 0.5f), 0);
    const auto outside = [&] { return !walls.Contains(HeroPilot::Position()) && HeroPilot::IsOnHisFeet(); };
    ASSERT_TRUE(PassUntil(outside, 3));
    EXPECT_LT(HeroPilot::Position().y, 0.6f) << "on the ground, not on a roof";
    EXPECT_LT(Vec3::Distance(HeroPilot::Position(), walls.Center.Flat()), 400);
    // He walks off away from the house, or, where he was put down in the gap beside the next one, along it: the way
    // out is drawn at random.
    const Vec3 away = (HeroPilot::Position() - walls.ClosestPoint(HeroPilot::Position())).Flat().Normalized();
    Vec3 open = away;
    for (float turn = 0; turn < 360; turn += 45) {
        const Vec3 way = Quat::FromYaw(turn) * away;
        if (!Physics::Raycast({HeroPilot::Position() + Vec3::Up, way}, 3, Content::Mask::Ground, Triggers::Ignore)) {
            open = way;
            break;
        }
    }
    hero.Face(HeroPilot::Position() + open);
    Testing::ClearWalkersAround(HeroPilot::Position(), 20);
    ExpectInControl();
    Pass(1);
    Shot("put-out");
}

TEST_F(PlayCity, TheClubsSideDoorTakesHimToItsDanceFloorWhileTheCitySleepsAndItsWayOutBringsHimBack) {
    StartInCity();
    const auto street = [] { return KrTrafficManager::GetLocation(Content::ClubStreetLocation); };
    ASSERT_TRUE(street());
    const Ref<SceneObject> outside = street()->EntityObject();
    const Vec3 door = outside->Parent()->Position();
    const auto floor = [] { return KrTrafficManager::GetLocation(Content::ClubFloorLocation); };
    const auto onTheFloor = [&] {
        return floor() && Vec3::Distance(HeroPilot::Position(), floor()->EntityObject()->Position()) < 2;
    };
    const auto walkIn = [&] {
        hero.Place(outside->PointToWorld({0, 0, 2}), outside->Euler().y + 180);
        Pass(0.5f);
        hero.Face(door);
        Hold(Key::W);
        const bool arrived = PassUntil(onTheFloor, 10);
        Release(Key::W);
        return arrived;
    };
    hero.Place(outside->PointToWorld({-3, 0, 6}), outside->Euler().y + 160);
    Pass(1);
    Shot("side-door");
    ASSERT_TRUE(walkIn());
    Pass(1);
    const auto crowd = KrTrafficManager::Instance();
    EXPECT_FALSE(crowd->Manager()->Holder()->IsActive());
    EXPECT_FALSE(crowd->HumanDensityManager()->Vehicles()->TrafficHolder()->IsActive());
    EXPECT_TRUE(Testing::Walkers().empty());
    ExpectInControl();
    Shot("club-floor");

    // The crowd on the dance floor moves as one: only the leader is animated, and the others take her pose.
    const auto leader = FindInScenes<Culvane::AnimationGroupProxy>()->GetComponent<Animator>();
    const auto followers = FindAllInScenes<Culvane::AnimationGroup>();
    ASSERT_EQ(followers.size(), 5u);
    const auto chest = [](const Component& dancer) {
        return dancer.GetComponent<Animator>()->Bone(HumanBone::Chest)->LocalRotation();
    };
    const Quat before = chest(*followers.front());
    Pass(0.5f);
    EXPECT_GT(Quat::Angle(before, chest(*followers.front())), 1);
    for (const auto& follower : followers) {
        EXPECT_FALSE(follower->GetComponent<Animator>()->IsEnabled());
        EXPECT_LT(Quat::Angle(chest(*follower), chest(*leader)), 15);
    }

    // The hostess walks from table to table and dances at each.
    const auto hostesses = FindAllInScenes<Kr::Scripts::ClubModel>();
    ASSERT_FALSE(hostesses.empty());
    const auto hostess = hostesses.front();
    EXPECT_TRUE(PassUntil([&] { return hostess->CurrentState() == 1; }, 30));
    EXPECT_TRUE(PassUntil([&] { return hostess->CurrentState() == 0; }, 7));

    // The way out takes him back to the street door, wakes the city and closes the club.
    hero.Place(floor()->EntityObject()->Position(), 180);
    Pass(0.5f);
    hero.Face(Spots::DanceFloorRoom() + Content::ClubWayOut());
    Hold(Key::W);
    const bool out = PassUntil([&] { return Vec3::Distance(HeroPilot::Position(), outside->Position()) < 1.5f; }, 10);
    Release(Key::W);
    ASSERT_TRUE(out);
    Pass(1);
    EXPECT_TRUE(crowd->Manager()->Holder()->IsActive());
    EXPECT_TRUE(crowd->HumanDensityManager()->Vehicles()->TrafficHolder()->IsActive());
    EXPECT_TRUE(Camera::Main()->OcclusionCulling);
    EXPECT_FALSE(floor());
    EXPECT_TRUE(FindAllInScenes<Culvane::AnimationGroup>().empty());
    ExpectInControl();
    EXPECT_TRUE(PassUntil([] { return !Testing::Walkers().empty(); }, 20)) << "people walk the streets again";
    Shot("back-on-the-street");

    // The door opens again, and a death on the floor brings him home to a waking city.
    ASSERT_TRUE(walkIn());
    EXPECT_EQ(FindAllInScenes<Culvane::AnimationGroup>().size(), 5u) << "one club, not two";
    Testing::KillHero();
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 15));
    Pass(1);
    EXPECT_FALSE(floor());
    EXPECT_TRUE(crowd->Manager()->Holder()->IsActive());
    EXPECT_TRUE(crowd->HumanDensityManager()->Vehicles()->TrafficHolder()->IsActive());
    ExpectInControl();

    // A trip from the floor to a property that he owns, through the map, wakes the city and opens the door too.
    ASSERT_TRUE(walkIn());
    Pass(1);
    const Vec3 bakery = Spots::Bakery();
    const auto tapBakery = [&] { Testing::TapOnOverheadMap(*this, bakery); };
    TapEach({"Open map", "Properties"});
    tapBakery();
    Shot("property-from-the-floor");
    ASSERT_TRUE(Sees("Corner Bakery"));
    Game::Character::PlayerInfoManager::SetMoney(10000);
    TapEach({"Buy"});
    tapBakery();
    TapEach({"Go there"});
    ASSERT_TRUE(PassUntil([&] { return Vec3::Distance(HeroPilot::Position(), bakery) < 3; }, 5));
    Pass(3);
    Shot("at-his-property");
    EXPECT_FALSE(floor());
    EXPECT_TRUE(crowd->Manager()->Holder()->IsActive());
    EXPECT_TRUE(crowd->HumanDensityManager()->Vehicles()->TrafficHolder()->IsActive());
    EXPECT_TRUE(Camera::Main()->OcclusionCulling);
    EXPECT_TRUE(walkIn()) << "the door opens again";
}

// The full map switches the city's camera off, and the world goes on behind it: he may fall, or his job fail, with
// the map open. The restart must still wake the city that the club put to sleep, and open the club's door again.
TEST_F(PlayCity, FallingOnTheDanceFloorWithTheMapOpenStillWakesTheCityAndOpensTheClubAgain) {
    StartInCity();
    const Ref<Camera> cityCamera = Camera::Main();
    ASSERT_TRUE(WalkOntoTheDanceFloor());
    Pass(1);
    ASSERT_FALSE(cityCamera->OcclusionCulling);

    Press(Key::M);
    ASSERT_TRUE(PassUntil([] { return Sees("Route here"); }, 2));
    ASSERT_FALSE(cityCamera->IsEnabled()) << "the map hides the city";
    HeroPilot::Hero()->OnHit(Game::Character::CharacterController::DamageType::Instant, nullptr, 10000, {}, {});
    ASSERT_TRUE(PassUntil([] { return Sees("DEFEATED"); }, 5));
    Pass(1);
    Shot("fallen-with-the-map-open");
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 15));
    Pass(1);
    EXPECT_TRUE(cityCamera->IsEnabled());
    EXPECT_TRUE(cityCamera->OcclusionCulling);
    ExpectTheCityAwake();
    Tap("Close map");
    Pass(1);
    Shot("home-after-the-fall");
    ExpectInControl();
    EXPECT_TRUE(WalkOntoTheDanceFloor()) << "the door opens again";
}

// The club's two doors are a few steps apart. Running on along its front after the main door has begun to take him
// in, he must not be taken by the side door as well: he would come out in one room with the other one loaded, and the
// city put to sleep for it for as long as he played.
TEST_F(PlayCity, RunningOnPastTheClubsMainDoorIntoItsSideDoorTakesHimInThroughTheFirstAlone) {
    StartInCity();
    const Landmark club = Spots::Club();
    const auto portal = FindInScenes<Kr::Scripts::ClubPortal>();
    const auto traffic = KrTrafficManager::Instance()->Manager()->Holder();
    bool floorLoaded = false, citySlept = false;
    const auto inside = [&] {
        floorLoaded |= static_cast<bool>(KrTrafficManager::GetLocation(Content::ClubFloorLocation));
        citySlept |= !traffic->IsActive();
        return LocationsManager::Instance()->PlayerIsInlocation();
    };
    // Out on the forecourt before the main door, he runs in at a slant, towards the side door.
    const Pose start = club.Forecourt(3.5f);
    hero.Place(start.Position, start.Rotation.Euler().y);
    hero.Face(club.Forecourt(0, 4).Position);
    Hold(Key::LeftShift);
    Hold(Key::W);
    const bool wentIn = PassUntil(inside, 5);
    Release(Key::W);
    Release(Key::LeftShift);
    ASSERT_TRUE(wentIn);
    for (int frame = 0; frame < 90; ++frame) {
        PassFrames();
        inside();
    }
    Shot("in-the-club");
    EXPECT_LT(Vec3::Distance(HeroPilot::Position(), Spots::ClubRoom()), 20) << "in the room behind the main door";
    EXPECT_FALSE(floorLoaded) << "the side door took him too";
    EXPECT_FALSE(citySlept);
    EXPECT_TRUE(portal->active);

    PassDoor(Content::ClubExit(), false);
    ExpectTheCityAwake();
    EXPECT_TRUE(WalkOntoTheDanceFloor());
}

TEST_F(PlayCity, TheMetroTakesHimToAFarStationOrBackUpTheStairs) {
    StartInCity();
    // No police cars are sent: the metro changes only stars. With three, a crew drives up to the station while he is
    // below, and he may come up to find the car at the head of the steps and its officer at his side, walking into
    // them when he should step away.
    Testing::SendNoPolice();
    const auto factions = Game::Factions::FactionsManager::Instance();
    const auto policeMood = [&] { return factions->GetPlayerRelationsValue(Game::Factions::Faction::Police); };
    const Landmark& first = Spots::Station();
    const Landmark& far = Spots::FarStation();
    // One star: the police lose him down there, and think no better of him than before.
    factions->ChangePlayerRelations(Game::Factions::Faction::Police, -2 - policeMood());
    GoDownTo(first);
    EXPECT_NEAR(policeMood(), 0, 0.01f);
    TapAt(PointOnMap(far));
    Pass(0.3f);
    Shot("map");
    EXPECT_LT(DistanceTo(first), 10);
    TapAt(PointOnMap(far));
    Pass(2);
    EXPECT_LT(DistanceTo(far), 10);
    EXPECT_FALSE(MetroManager::Instance()->InMetro);
    Shot("arrival");
    ExpectInControl();

    // Three stars are too many to shake off so.
    factions->ChangePlayerRelations(Game::Factions::Faction::Police, -7 - policeMood());
    GoDownTo(far);
    EXPECT_LT(policeMood(), -6);
    Tap("Back to the street");
    Pass(2);
    EXPECT_LT(DistanceTo(far), 10);
    Shot("back-up");
    ExpectInControl();
}

TEST_F(PlayCity, TheMetroKeyTakesHimDownOnlyWhileItsButtonIsInSight) {
    StartInCity();
    Testing::SendNoPolice();
    const Landmark& station = Spots::Station();
    PlaceBefore(station);
    hero.WalkTo(station.Forecourt(3).Position);
    ASSERT_TRUE(CanReach(FindWidget("GetInMetroButton")));
    // A window over the button keeps the key from it, as it keeps a finger.
    Tap("Upgrades");
    Pass(0.5f);
    Press(Key::G);
    Tap("Close");
    Pass(2);
    EXPECT_FALSE(Sees("Pick a station"));
    EXPECT_LT(DistanceTo(station), 4);
    Press(Key::G);
    EXPECT_TRUE(PassUntil([] { return Sees("Pick a station"); }));
}

TEST_F(PlayCity, FromBesideTheStationsRailsHeStillWalksDownToTheMapAndTravels) {
    StartInCity();
    const Landmark& far = Spots::FarStation();
    const auto stairs =
        FindInScenes<Game::GlobalComponent::Metro>()->Object().Parent()->FindChild(Spots::Station().Name + " station");
    // Beside the right-hand rail, where the way down the steps goes round its end.
    hero.Place(stairs->PointToWorld({2, 0, -0.4f}), stairs->Euler().y + 180);
    Pass(0.5f);
    Shot("beside-the-rail");
    Press(Key::G);
    ASSERT_TRUE(PassUntil([] { return Sees("Pick a station"); }, 12));
    EXPECT_LT(Vec3::Distance(HeroPilot::Position().Flat(), stairs->FindChild("Head of the steps")->Position().Flat()),
              1);
    Shot("map");
    TapAt(PointOnMap(far));
    Pass(0.3f);
    TapAt(PointOnMap(far));
    Pass(2);
    EXPECT_LT(DistanceTo(far), 10);
    EXPECT_FALSE(MetroManager::Instance()->InMetro);
    Shot("arrival");
    ExpectInControl();
}

// The side door takes him in however he comes. Ridden into on a motorbike, it puts him on the dance floor on foot: left
// on his seat, he would stay fixed to the bike outside and swing with it, far off, through the floor.
TEST_F(PlayCity, TheClubsSideDoorRiddenIntoOnAMotorbikeTakesHimInOnFoot) {
    StartInCity();
    const Pose sideDoor = Spots::ClubSideDoor();
    const Vec3 door = sideDoor.Position;
    // From the edge of the pavement, with nothing parked or driving in the way.
    const Vec3 runUp = door + sideDoor.Rotation * Vec3(0, 0, 12);
    Testing::ClearParkingAround(runUp, 15);
    Testing::ClearTrafficCarsAround(runUp, 30);
    const Quat towards = Quat::LookRotation((door - runUp).Flat());
    const auto bike = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
        Content::Vehicles::Prefab(Game::Vehicle::VehicleList::Motorbike), runUp, towards);
    hero.Place(runUp + towards * Vec3(-2, 0, 0), towards.Euler().y + 90);
    hero.Enter(bike);
    const auto floor = [] { return KrTrafficManager::GetLocation(Content::ClubFloorLocation); };
    const auto inside = [&] {
        return floor() && Vec3::Distance(HeroPilot::Position(), floor()->EntityObject()->Position()) < 3;
    };
    // At a walking pace, which does not throw him off at the door.
    DrivingPilot driver(*this);
    try {
        driver.DriveTo(door, 8, 0.5f, 15);
    } catch (const std::runtime_error&) {
        // The door takes him in before he reaches its middle.
    }
    ASSERT_TRUE(PassUntil(inside, 3));
    // Nor is he offered the bike that he left outside, which the button could not take him to. It goes at the next look
    // for vehicles about him, a tenth of a second, while the curtain of the move is still drawn.
    const auto getOn = Game::Character::PlayerInteractionsManager::Instance()->GetInVehicleButton();
    float lowest = HeroPilot::Position().y;
    float offered = 0;
    for (float since = 0; since < 6; since += Time::Delta()) {
        PassFrames();
        lowest = std::min(lowest, HeroPilot::Position().y);
        if (getOn->IsActiveInScene()) offered += Time::Delta();
        if (since < 1.5f && since + Time::Delta() >= 1.5f) Shot("on-the-floor");
    }
    EXPECT_LE(offered, 0.1f) << "seconds that the bike was offered";
    EXPECT_TRUE(inside());
    // Come down on the floor, a little below the spot, and no lower.
    EXPECT_GT(lowest, floor()->EntityObject()->Position().y - 1.5f);
    EXPECT_FALSE(HeroPilot::Hero()->Object().IsUnder(bike->Object()));
    EXPECT_FALSE(Game::Character::PlayerInteractionsManager::Instance()->inVehicle);
    ExpectInControl();
}

// The full map, opened as the side door begins to take him in off a motorbike, has switched the city's camera off by
// the time the dance floor is loaded. The club must still find that camera, to turn its culling off and back on.
TEST_F(PlayCity, TheMapOpenedAsTheSideDoorTakesHimInLeavesTheClubAndTheCityWhole) {
    StartInCity();
    const Ref<Camera> cityCamera = Camera::Main();
    const Pose sideDoor = Spots::ClubSideDoor();
    const Vec3 door = sideDoor.Position;
    const Vec3 runUp = door + sideDoor.Rotation * Vec3(0, 0, 12);
    Testing::ClearParkingAround(runUp, 15);
    Testing::ClearTrafficCarsAround(runUp, 30);
    const Quat towards = Quat::LookRotation((door - runUp).Flat());
    const auto bike = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
        Content::Vehicles::Prefab(Game::Vehicle::VehicleList::Motorbike), runUp, towards);
    hero.Place(runUp + towards * Vec3(-2, 0, 0), towards.Euler().y + 90);
    hero.Enter(bike);
    const auto portal = FindInScenes<Kr::Scripts::ClubPortal>();
    const auto floor = [] { return KrTrafficManager::GetLocation(Content::ClubFloorLocation); };
    // He rides at the door and opens the map a few steps before it: the bike rolls on into the door with the map open.
    DrivingPilot driver(*this);
    driver.DriveTo(door + sideDoor.Rotation * Vec3(0, 0, 6), 8, 1, 15);
    Hold(Key::W);
    const bool near =
        PassUntil([&] { return Vec3::Distance(HeroPilot::Position(), door) < 3.5f || !portal->active; }, 4);
    Release(Key::W);
    ASSERT_TRUE(near);
    ASSERT_TRUE(portal->active) << "the map opens before the door takes him";
    Press(Key::M);
    ASSERT_TRUE(PassUntil([] { return Sees("Route here"); }, 1)) << "the map opens";
    ASSERT_TRUE(PassUntil([&] { return !portal->active; }, 3)) << "the bike rolls on into the side door";
    ASSERT_TRUE(PassUntil([&] { return static_cast<bool>(floor()); }, 5));
    Pass(1.5f);
    EXPECT_FALSE(cityCamera->IsEnabled())
        << "the club was loaded under the open map, which holds the city's camera off";
    Shot("in-with-the-map-open");
    EXPECT_FALSE(cityCamera->OcclusionCulling) << "the club turns the city camera's culling off";
    if (Sees("Route here")) Tap("Close map");
    Pass(1);
    ASSERT_TRUE(PassUntil(
        [&] { return floor() && Vec3::Distance(HeroPilot::Position(), floor()->EntityObject()->Position()) < 3; }, 3));
    hero.Face(Spots::DanceFloorRoom() + Content::ClubWayOut());
    Hold(Key::W);
    const bool out = PassUntil([&] { return !floor(); }, 10);
    Release(Key::W);
    ASSERT_TRUE(out) << "he walks out by the way out";
    Pass(1);
    EXPECT_TRUE(cityCamera->OcclusionCulling) << "and back on as he leaves";
    ExpectTheCityAwake();
    ExpectInControl();
}

TEST_F(PlayCity, HeEntersTheClubLeavesEntersAgainAndDiesInside) {
    StartInCity();
    const Landmark club = Spots::Club();
    PlaceBefore(club);
    PassDoor(club.Forecourt(0).Position, true);
    Pass(5);
    hero.Face(Spots::ClubRoom() + Vec3::Forward * 10);
    Shot("inside");
    EXPECT_EQ(FindAllInScenes<Game::Locations::VisitorHumonoidController>().size(), 7u);
    ExpectInControl();

    PassDoor(Content::ClubExit(), false);
    EXPECT_LT(DistanceTo(club), 10);
    EXPECT_TRUE(FindAllInScenes<Game::Locations::VisitorHumonoidController>().empty());

    PassDoor(club.Forecourt(0).Position, true);
    Testing::KillHero();
    EXPECT_TRUE(PassUntil([] { return !LocationsManager::Instance()->PlayerIsInlocation(); }, 15));
    Pass(3);
    ExpectInControl();
    EXPECT_TRUE(FindWidget("Open map"));
}

}  // namespace

/// People whom the road graph's traffic sent out to walk its pavements.
std::vector<Ref<Game::Enemy::BaseNPC>> PavementWalkers() {
    auto walkers = Testing::Walkers();
    const auto road = Game::Traffic::TrafficManager::Instance();
    std::erase_if(walkers, [&](const auto& walker) { return !walker->Object().IsUnder(road->Object()); });
    return walkers;
}

TEST_F(PlayCity, OnTheRoadGraphWalkersKeepToThePavementsAndThePoliceComeByRoad) {
    using Content::CityPlan::PavementWidth;
    using Content::CityPlan::RoadWidth;
    Launch(Content::PavementWalkersScene);
    EnterCity();
    const auto road = Game::Traffic::TrafficManager::Instance();

    OrderedMap<Ref<Game::Enemy::BaseNPC>, Vec3> firstSeen;
    OrderedMap<Ref<Game::Enemy::BaseNPC>, float> secondsSeen;
    OrderedSet<Ref<Game::Enemy::BaseNPC>> walked;
    int onPavement = 0, offPavement = 0, mostAtOnce = 0;
    for (int step = 0; step < 80; ++step) {
        Pass(0.5f);
        const auto walkers = PavementWalkers();
        ASSERT_LE(std::ssize(walkers), road->MaxCountPedestrians);
        mostAtOnce = std::max(mostAtOnce, static_cast<int>(walkers.size()));
        for (const auto& walker : walkers) {
            const Vec3 at = walker->Object().Position();
            secondsSeen[walker] += 0.5f;
            if (Vec3::Distance(firstSeen.try_emplace(walker, at).first->second, at) > 5) walked.insert(walker);
            // Outside the junctions, off the car lanes and short of the house fronts. He walks to the far end of his
            // stretch, so one who has just turned a corner comes in at a slant.
            if (const auto offset = OffsetFromCentreLine(at, walker->Object().Forward())) {
                const float side = std::abs(*offset);
                ++(side > RoadWidth / 2 - 1 && side < RoadWidth / 2 + PavementWidth ? onPavement : offPavement);
            }
        }
    }
    EXPECT_GE(mostAtOnce, 8);
    EXPECT_GT(onPavement, 100);
    EXPECT_LE(offPavement, onPavement / 20);
    int longSeen = 0;
    for (const auto& [walker, seconds] : secondsSeen) longSeen += seconds >= 15;
    EXPECT_GE(walked.size() * 10, static_cast<std::size_t>(longSeen) * 6) << "most of them walk on";
    // They come out beyond 100 m of him, so he goes up behind one to look.
    const auto walkers = PavementWalkers();
    ASSERT_FALSE(walkers.empty());
    const auto& ahead = walkers.front()->Object();
    hero.Place(ahead.PointToWorld({1.5f, 0, -6}), ahead.Euler().y);
    hero.Face(ahead.Position());
    Pass(0.5f);
    Shot("pavements");

    // The police come by road, a car a star. The city's own cars may have filled the room on the road before he was
    // wanted; now they go, so that the cars that the stars call find room whatever the city drew.
    ASSERT_TRUE(Testing::ShootAPedestrian(hero));
    // Two stars for the man he shot, and three when a shot of his found somebody else; from the fourth on the road's
    // police lists send a helicopter.
    const int stars = KrTrafficManager::Instance()->CurrStarsCount();
    ASSERT_GE(stars, 2);
    ASSERT_LE(stars, 3);
    Testing::ClearTrafficCarsAround(HeroPilot::Position(), 2 * Content::CityPlan::Size);
    const auto byRoad = [&] {
        return std::ranges::count_if(PoliceCarsOut(),
                                     [&](const auto& car) { return car->Object().IsUnder(road->Object()); });
    };
    EXPECT_TRUE(PassUntil([&] { return byRoad() == stars; }, 20));
    EXPECT_EQ(std::ssize(PoliceCarsOut()), byRoad()) << "no police from the waypoints";
    // They come from beyond 100 m and drive up to him until he stands beside or behind one, however far off, as
    // before its last turn into his street, or until one is within 20 m: it stops there and lets its officer out.
    // Each car and officer is followed until it goes back to the pool, which may send it out again as somebody else.
    const auto police = std::make_shared<OrderedSet<Ref<SceneObject>>>();
    const auto follow = [&](Ref<SceneObject> one) {
        if (!police->insert(one).second) return;
        Game::GlobalComponent::PoolManager::Instance()->AddBeforeReturnEvent(
            one, [police, one](Ref<SceneObject>) { police->erase(one); });
    };
    bool stopped = false;
    const auto nearest = [&] {
        for (const Ref<DrivableVehicle>& car : PoliceCarsOut()) {
            follow(car->Object());
            stopped = stopped || car->AutoPilot()->DriverExit;
            const auto seated = car->DummyDriver();
            if (car->AutoPilot()->DriverExit && seated && seated->InitedStatusNPC())
                follow(seated->InitedStatusNPC()->Object());
        }
        Ref<SceneObject> found;
        for (const Ref<SceneObject>& one : *police) {
            const auto distance = [](const SceneObject& object) {
                return Vec3::Distance(object.Position(), HeroPilot::Position());
            };
            if (one->IsActiveInScene() && (!found || distance(*one) < distance(*found))) found = one;
        }
        return found;
    };
    EXPECT_TRUE(PassUntil(
        [&] {
            nearest();
            return stopped;
        },
        45));
    if (const auto one = nearest()) hero.Face(one->Position());
    Pass(0.3f);
    Shot("police-by-road");
}

TEST_F(PlayCity, TheWaypointTrafficsOwnCarsKeepTheirLanesAndAreStrippedWhileUnseen) {
    Launch(Content::WaypointCarsScene);
    EnterCity();
    const auto system = Waypoints::TrafficSystem::Instance();
    ASSERT_TRUE(system);

    OrderedSet<Ref<Waypoints::TrafficCar>> seenNear, moving;
    int inLane = 0, astray = 0, seen = 0, unseen = 0, mismatched = 0, inViewWithDriver = 0, inViewAlone = 0;
    for (int step = 0; step < 80; ++step) {
        Pass(0.5f);
        EXPECT_TRUE(FindAllInScenes<TrafficDriver>().empty()) << "the road graph sends no cars";
        int driven = 0;
        for (const Ref<Waypoints::TrafficCar>& car : FindAllInScenes<Waypoints::TrafficCar>()) {
            if (!car->IsDriven()) continue;
            ++driven;
            const auto vehicle = car->GetComponent<DrivableVehicle>();
            const Vec3 at = car->Object().Position();
            if (Vec3::Distance(at, HeroPilot::Position()) < 150) seenNear.insert(car);
            if (car->GetCurrentSpeed() > 15) {
                moving.insert(car);
                if (const auto offset = OffsetFromCentreLine(at, car->Object().Forward()))
                    ++(std::abs(*offset - Content::CityPlan::LaneOffset) < 1.2f ? inLane : astray);
            }
            // Unseen by its optimizer, a car has its body put away and counts as unseen to the traffic.
            const bool inSight = car->GetComponent<Culvane::Optimizer>()->IsVisible();
            ++(inSight ? seen : unseen);
            mismatched += vehicle->SimpleModel->IsActive() != inSight || car->IsVisible() != inSight;
            // One whose body is on the screen has a driver at the wheel.
            const auto watch = vehicle->SimpleModel->GetComponentInChildren<Waypoints::RendererVisibility>();
            if (watch && watch->IsVisible() && watch->Object().IsActiveInScene()) {
                const bool hasDriver = vehicle->DummyDriver() && vehicle->DummyDriver()->Object().IsActiveInScene();
                ++(hasDriver ? inViewWithDriver : inViewAlone);
            }
        }
        EXPECT_LE(driven, system->CarCount);
    }
    EXPECT_GE(seenNear.size(), 4u);
    EXPECT_GE(moving.size(), 3u);
    EXPECT_GT(inLane, 30);
    EXPECT_LE(astray, inLane / 20);
    EXPECT_GT(seen, 10);
    EXPECT_GT(unseen, 10);
    EXPECT_LE(mismatched, (seen + unseen) / 20);
    EXPECT_GT(inViewWithDriver, 10);
    EXPECT_LE(inViewAlone, inViewWithDriver / 20);

    // He waits on the pavement for one to come by.
    ASSERT_FALSE(moving.empty());
    const auto& coming =
        (*std::ranges::max_element(moving, {}, [](const auto& car) { return car->GetCurrentSpeed(); }))->Object();
    hero.Place(coming.PointToWorld({5.5f, Content::CityPlan::KerbHeight, 14}), 0);
    hero.Face(coming.Position());
    Pass(0.8f);
    Shot("waypoint-car");
}

TEST_F(PlayCity, AWaypointCarWhoseDriverIsKilledStopsAndStaysStopped) {
    Launch(Content::WaypointCarsScene);
    EnterCity();
    Ref<Waypoints::TrafficCar> car;
    ASSERT_TRUE(PassUntil(
        [&] {
            for (const Ref<Waypoints::TrafficCar>& candidate : FindAllInScenes<Waypoints::TrafficCar>()) {
                const auto figure = candidate->GetComponent<DrivableVehicle>()->DummyDriver();
                if (candidate->IsDriven() && candidate->GetCurrentSpeed() > 20 && figure &&
                    figure->Object().IsActiveInScene())
                    car = candidate;
            }
            return static_cast<bool>(car);
        },
        60));
    const auto vehicle = car->GetComponent<DrivableVehicle>();
    hero.Place(car->Object().PointToWorld({5.5f, Content::CityPlan::KerbHeight, 10}), 0);
    hero.Face(car->Object().Position());
    vehicle->DummyDriver()->DriverStatus->Die();

    EXPECT_TRUE(PassUntil([&] { return car->GetCurrentSpeed() < 1; }, 3));
    EXPECT_FALSE(car->IsDriven());
    const Vec3 stoppedAt = car->Object().Position();
    float fastest = 0;
    for (int step = 0; step < 20; ++step) {
        Pass(0.25f);
        fastest = std::max(fastest, car->GetCurrentSpeed());
    }
    EXPECT_LT(fastest, 1) << "km/h";
    EXPECT_LT(Vec3::Distance(car->Object().Position(), stoppedAt), 0.3f);
    hero.Face(car->Object().Position());
    Pass(0.3f);
    Shot("driver-killed");

    // Blown up where it stands, it leaves its wreck and goes back to the traffic, as a driven one does, instead of
    // staying in the street as an invisible block.
    vehicle->VehStatus()->OnHit(Game::Character::CharacterController::DamageType::Explosion, HeroPilot::Hero(), 1e5f,
                                stoppedAt, Vec3::Up);
    Pass(1);
    Shot("blown-up");
    const auto blocks = [&] {
        return car->Object().IsActiveInScene() && vehicle->VehStatus()->MainCollider->IsEnabled();
    };
    EXPECT_FALSE(blocks() && Vec3::Distance(car->Object().Position(), stoppedAt) < 1)
        << "a car body left in the street";
    EXPECT_TRUE(PassUntil([&] { return car->IsDriven(); }, 30)) << "the car is never put on the road again";
}

/// Runs with the physics stepping as under one of the graphics levels, from the lowest.
class PlayCitySteps : public PlayCity, public ::testing::WithParamInterface<float> {
protected:
    const float usualStep = Time::StepLength();

    void TearDown() override {
        Time::SetStepLength(usualStep);
        PlayCity::TearDown();
    }
};

// A car that brakes for a barrier, and one that brakes for it in turn, stand still once stopped, even where the physics
// steps only every other frame and takes both frames' braking at once: the brake does not throw either past rest and
// back, to and fro, so that it reads as backing every other step.
TEST_P(PlayCitySteps, CarsThatBrakeToAStopBehindABarrierAndBehindEachOtherStandStill) {
    EmptyAJunction();
    Time::SetStepLength(GetParam());
    const MapPoint middle = RoadPointAt(junction);
    const MapPoint west = NextRoadPoint(middle, Vec3::Left);
    ASSERT_TRUE(middle && west);
    const Vec3 lane = junction + Vec3(0, 0, Content::CityPlan::LaneOffset);
    const auto hold = SceneObject::Create("Hold");
    Content::AddTriggerBox(hold, "Barrier", Content::Layer::TrafficBarrier, lane + Vec3(12, 1, 0), {0.3f, 2, 1.5f});
    const auto front = TrafficCarOnLane(lane + Vec3(45, 0, 0), 270, middle, west, VehicleList::Sedan);
    ASSERT_TRUE(front);
    Pass(2);
    const auto back = TrafficCarOnLane(lane + Vec3(75, 0, 0), 270, middle, west, VehicleList::Hatchback);
    ASSERT_TRUE(back);
    // Its cruising speed is drawn, so it takes its own time to come up.
    ASSERT_TRUE(PassUntil([&] { return GapBetween(*front, *back) < 4.0f && std::abs(back->Speed()) < 1; }, 40))
        << "the car behind never came up and stopped";
    Pass(1);
    // The one behind may still creep up as its look-ahead shrinks with its speed; neither ever backs.
    float fastest = 0, backing[] = {0, 0};
    for (int frame = 0; frame < 180; ++frame) {
        PassFrames(1);
        fastest = std::max(fastest, std::abs(front->Speed()) / Game::Vehicle::Driving::KmhPerMps);
        backing[0] = std::min(backing[0], front->Speed() / Game::Vehicle::Driving::KmhPerMps);
        backing[1] = std::min(backing[1], back->Speed() / Game::Vehicle::Driving::KmhPerMps);
    }
    Shot("standing");
    EXPECT_LT(GapBetween(*front, *back), 4.0f) << "the car behind never came up";
    EXPECT_LT(fastest, 0.2f) << "the car at the barrier rocked, in m/s";
    EXPECT_GT(backing[0], -0.2f) << "the car at the barrier backed, in m/s";
    EXPECT_GT(backing[1], -0.2f) << "the car behind it backed, in m/s";
}

INSTANTIATE_TEST_SUITE_P(PlayCity, PlayCitySteps, ::testing::Values(1.0f / 30, 0.02f, 1.0f / 60), [](const auto& info) {
    return fmt::format("StepOf{}Microseconds", Math::RoundToInt(info.param * 1e6f));
});
