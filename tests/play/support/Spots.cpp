/*
 * Turns the city's landmarks and its street plan into the positions and poses that tests use. The
 * spots round the home all derive from `Home()`, the first entry of `Homes()`, so they move
 * together when it does. Landmarks are looked up once and kept for the whole process, which is why
 * they can be handed out by reference.
 */
#include "play/support/Spots.h"

#include <algorithm>

#include "content/places/Club.h"

namespace Testing::Spots {

using namespace Content;
using Engine::Pose;
using Engine::Vec3;
using Places::Landmark;
using Places::Venue;

const Landmark& Home() {
    return Homes().front();
}

Pose Doorstep() {
    return DoorstepOf(Home());
}

Vec3 TutorialMark() {
    // The first number is metres out from the door, the second metres to its right, so -2 lies to
    // the left.
    return Home().Forecourt(6, -2).Position;
}

Pose InsideHome() {
    // A negative distance out from the door leads indoors.
    return Home().Forecourt(-2);
}

Pose HomeKerb() {
    return Home().Parking(-9);
}

Pose HomeStreet() {
    return Home().Forecourt(10, 25);
}

Pose HomeStreetRoad() {
    return Home().Parking(-25);
}

std::vector<Vec3> RoundTheHomeBlock() {
    using CityPlan::RoadX, CityPlan::RoadZ;
    const int column = Home().Column, row = Home().Row;
    // The order goes round the block, so that each junction is one street from the next: for a
    // home at column 2, row 3 it is (2, 3), (2, 4), (3, 4), (3, 3).
    return {{RoadX(column), 0, RoadZ(row)},
            {RoadX(column), 0, RoadZ(row + 1)},
            {RoadX(column + 1), 0, RoadZ(row + 1)},
            {RoadX(column + 1), 0, RoadZ(row)}};
}

Pose PoliceCarStart() {
    const Vec3 start = Home().Parking(-60).Position;
    // The heading is taken from two points of the same kerb, 60 m left and 25 m right of the door.
    // `Flat` drops any height between them, so the car does not start pitched.
    return {start, Engine::Quat::LookRotation((Home().Parking(25).Position - start).Flat())};
}

Pose TwoStreetsSouth() {
    using CityPlan::RoadX, CityPlan::RoadZ;
    // East is +x and north is +z: 5.5 m less puts it west of the junction, already past it when
    // heading west.
    return {{RoadX(Home().Column + 1) - 5.5f, 0, RoadZ(Home().Row - 2) + CityPlan::LaneOffset},
            Engine::Quat::FromYaw(-90)};
}

const std::vector<Landmark>& Homes() {
    static const std::vector<Landmark> homes = Places::LandmarksOf(Venue::Home);
    return homes;
}

const Landmark& HomeNearest(Vec3 point) {
    // Measured to the doorstep, where a home puts him. Of two equally near, the earlier in the
    // city's order wins. The list must not be empty, as the result is dereferenced.
    return *std::ranges::min_element(
        Homes(), {}, [&](const Landmark& home) { return Vec3::Distance(DoorstepOf(home).Position, point); });
}

Pose DoorstepOf(const Landmark& home) {
    return home.Forecourt(5);
}

const Landmark& Station() {
    static const Landmark station = Places::LandmarksOf(Venue::Metro).at(0);
    return station;
}

const Landmark& FarStation() {
    // `at` throws if the city has fewer than two stations.
    static const Landmark station = Places::LandmarksOf(Venue::Metro).at(1);
    return station;
}

Pose TaxiStand() {
    return Places::TaxiStand();
}

const Landmark& Club() {
    static const Landmark club = Places::LandmarksOf(Venue::Club).front();
    return club;
}

Pose ClubSideDoor() {
    return Content::ClubSideDoor();
}

Vec3 ClubRoom() {
    return Content::ClubRoom();
}

Vec3 DanceFloorRoom() {
    return Content::DanceFloorRoom();
}

Vec3 Bakery() {
    return CityPlan::PavementSpot(3, 2, CityPlan::Side::North).Position;
}

Vec3 Yard() {
    return Places::YardCentre();
}

Pose WarehouseWall() {
    // 14 m west and 41.4 m north of the yard's middle; a yaw of 0 faces north.
    return {Yard() + Vec3(-14, 0, 41.4f), Engine::Quat::FromYaw(0)};
}

Vec3 Square() {
    return Places::CivicSquare();
}

Vec3 Park() {
    return Places::ParkCentre();
}

Pose Runway() {
    return Places::RunwayStart();
}

Pose Apron() {
    return Places::Apron(0);
}

Pose Slipway() {
    return Places::Slipways().front();
}

Pose PierEnd() {
    return Places::PierEnds().front();
}

Pose VaultWall() {
    return Places::VaultWall();
}

Vec3 Market() {
    return Places::MarketSquare();
}

Vec3 EastCarPark() {
    return Places::EastSquare();
}

Vec3 AtSea() {
    return {CityPlan::Size / 2, 0, -200};
}

Vec3 DeepWater() {
    return {CityPlan::Size / 2, CityPlan::SeaLevel, CityPlan::QuayZ - 60};
}

Vec3 OwnMark() {
    return CityPlan::PavementSpot(6, 7, CityPlan::Side::North).Position;
}

}  // namespace Testing::Spots
