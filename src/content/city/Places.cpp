/*
 * Turns the city plan's columns, rows and blocks into the exact points and poses that the game
 * uses. Venues come from one table of landmarks, and the taxi, rental and garage spots are
 * measured from the first landmark of their kind, so the order of the table decides where they
 * lie. Open ground is measured from cells and blocks, and the quay's spots from fixed positions
 * along x.
 */
#include "content/city/Places.h"

#include "content/kit/Palette.h"

namespace Content::Places {

using namespace Engine;
using namespace CityPlan;

namespace {

Rect Airfield() {
    return BlockAt(Columns - 1, Rows - 1).Inner();
}

std::vector<Pose> AlongTheQuay(std::initializer_list<float> positions, float z) {
    std::vector<Pose> poses;
    for (const float x : positions) poses.push_back({OnLand({x, z}), Quat::FromYaw(180)});
    return poses;
}

}  // namespace

// `PavementSpot` measures inwards from the kerb, while `ahead` counts outwards from the door,
// hence the subtraction. With `ahead` at 2 the spot is 5 m behind the pavement; at 7 it is on the
// pavement's inner edge.
Pose Landmark::Forecourt(float ahead, float along) const {
    return PavementSpot(Column, Row, Side, along, PavementWidth + ForecourtDepth - ahead);
}

Pose Landmark::Parking(float along) const {
    return ParkingSpot(Column, Row, Side, along);
}

const std::vector<Landmark>& Landmarks() {
    using enum CityPlan::Side;
    // Each kind needs at least one row, because callers take `front()` of the filtered list
    // without a check.
    static const std::vector<Landmark> landmarks = {
        {Venue::Home, "Beacon House", 4, 3, South, Palette::Teal},
        {Venue::Home, "Parkside Lofts", 3, 6, West, Palette::Teal},
        {Venue::Home, "Eastgate Flats", 9, 5, South, Palette::Teal},
        {Venue::Metro, "Central", 4, 3, East, Palette::Blue},
        {Venue::Metro, "Dockside", 8, 1, East, Palette::Blue},
        {Venue::Metro, "Northfield", 4, 8, South, Palette::Blue},
        {Venue::Club, "The Velvet Moth", 2, 3, East, Palette::Pink},
        {Venue::Casino, "Golden Gull Casino", 5, 2, South, Palette::Gold},
        {Venue::Police, "Police", 8, 4, West, Palette::Navy},
        {Venue::Garage, "Garage", 3, 3, South, Palette::Orange},
    };
    return landmarks;
}

// Filters a copy, which keeps the table's order and leaves the shared list untouched.
std::vector<Landmark> LandmarksOf(Venue kind) {
    std::vector<Landmark> found = Landmarks();
    std::erase_if(found, [kind](const Landmark& landmark) { return landmark.Kind != kind; });
    return found;
}

Vec3 CivicSquare() {
    return CellCentre(6, 4);
}
Vec3 MarketSquare() {
    return CellCentre(1, 2);
}
Vec3 HarbourSquare() {
    return CellCentre(6, 0);
}
Vec3 EastSquare() {
    return CellCentre(10, 6);
}
Vec3 ParkCentre() {
    return OnLand(BlockAt(1, 5).Outline.Center());
}
Pose TaxiStand() {
    // The same -10 as in `TaxiRank`, so the stand and its taxi stay level with each other.
    return LandmarksOf(Venue::Metro).front().Forecourt(Landmark::ForecourtDepth, -10);
}

Pose RentalKerb(Venue venue) {
    return LandmarksOf(venue).front().Parking(-12);
}
Pose TaxiRank() {
    return LandmarksOf(Venue::Metro).front().Parking(-10);
}
Pose TestDriveKerb() {
    return LandmarksOf(Venue::Garage).front().Parking(6);
}
Pose GarageKerb() {
    return LandmarksOf(Venue::Garage).front().Parking();
}

Vec3 YardCentre() {
    return OnLand(BlockAt(9, 1).Outline.Center());
}

Pose RunwayStart() {
    return {OnLand({Airfield().x + 12, Airfield().Max().y - 30}), Quat::FromYaw(90)};
}

Pose Helipad() {
    return {OnLand({Airfield().x + 24, Airfield().y + 28})};
}

// `stand` runs from 0 to 4 and is not checked: stand 0 is 62 m from the airfield's west edge,
// stand 4 is 150 m.
Pose Apron(int stand) {
    return {OnLand({Airfield().x + 62 + 22 * static_cast<float>(stand), Airfield().y + 48})};
}

const std::vector<Pose>& Ramps() {
    // A ramp extends about 10 m forward from its foot, so the first one ends close to the x of the
    // square's middle.
    static const std::vector<Pose> ramps = {
        {HarbourSquare() + Vec3(10, 0, -21), Quat::LookRotation(Vec3::Left)},
        {EastSquare() + Vec3(-2, 0, 0), Quat::LookRotation(Vec3::Left)},
        {OnLand(Airfield().Min() + Vec2(20, 78)), Quat::LookRotation(Vec3::Right)},
    };
    return ramps;
}

const std::vector<Pose>& Slipways() {
    static const std::vector<Pose> slipways = AlongTheQuay({100, 260, 420, 580, 740, 900}, QuayZ);
    return slipways;
}

const std::vector<Pose>& PierEnds() {
    // Each pier lies midway between two slipways, 340 between 260 and 420, so the two lists must
    // be changed together.
    static const std::vector<Pose> ends = AlongTheQuay({340, 660}, QuayZ - 45);
    return ends;
}

Pose VaultWall() {
    return {ParkCentre() + Vec3(20, 0, -24)};
}

Vec3 SideLot(int index) {
    // Plots are 150 m deep and 170 m apart, which leaves 20 m between neighbours. Centred on x =
    // -110, they reach from -185 to -35.
    return {-110, 1, 200 + 170 * static_cast<float>(index)};
}

}  // namespace Content::Places
