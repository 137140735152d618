#include "play/support/Spots.h"

namespace Testing::Spots {

using namespace Content;
using Engine::Pose;
using Engine::Vec3;
using Places::Landmark;
using Places::Venue;

const Landmark& Home() {
    static const Landmark home = Places::LandmarksOf(Venue::Home).front();
    return home;
}

Pose Doorstep() {
    return Home().Forecourt(5);
}

Vec3 TutorialMark() {
    return Home().Forecourt(6, -2).Position;
}

Pose InsideHome() {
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

Pose TaxiStand() {
    return Places::TaxiStand();
}

const Landmark& Club() {
    static const Landmark club = Places::LandmarksOf(Venue::Club).front();
    return club;
}

Vec3 Bakery() {
    return CityPlan::PavementSpot(3, 2, CityPlan::Side::North).Position;
}

Vec3 Yard() {
    return Places::YardCentre();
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

}  // namespace Testing::Spots
