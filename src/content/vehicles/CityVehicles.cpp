/*
 * Sets out the city's parked vehicles and its garage. One table pairs models with poses;
 * `AddVehicles` first turns it into named spots and has them checked against each other and
 * against the kerbs that jobs use, then makes one `ParkingPlace` for each entry. The check comes
 * before any object is made, so a layout that is too tight throws and leaves nothing half built.
 */
#include "content/vehicles/CityVehicles.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/city/Places.h"
#include "content/scenes/CityStage.h"
#include "content/vehicles/Drivers.h"
#include "content/vehicles/ParkingPlace.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/core/EnumNames.h"
#include "game/city/props/ControlableObjectRespawner.h"
#include "game/vehicles/garage/GarageManager.h"
#include "game/vehicles/garage/GarageSensor.h"

namespace Content {

using namespace Engine;
using Game::Vehicle::VehicleList;
using Places::LandmarksOf;
using Places::Venue;

namespace {

struct Parked {
    VehicleList Model;
    Pose Place;
};

// Builds the list anew at each call from the city's landmarks. It needs at least three homes, as
// `at(2)` throws otherwise, and at least one venue of every other kind it names, since `front()`
// on an empty list is undefined. Offsets written out as `Vec3` are in world axes, except the
// plane's, which is turned with the runway.
std::vector<Parked> ParkedVehicles() {
    using enum VehicleList;
    const auto homes = LandmarksOf(Venue::Home);
    const Pose runway = Places::RunwayStart();
    return {
        {Sedan, homes.at(0).Parking(-9)},
        {SportsCar, homes.at(0).Parking(8)},
        {Hatchback, homes.at(0).Parking(-17)},
        {SportBike, homes.at(0).Parking(15)},
        {Bicycle, homes.at(0).Forecourt(4, 7)},
        {Motorbike, LandmarksOf(Venue::Garage).front().Parking(-12)},
        {Motorbike, LandmarksOf(Venue::Club).front().Parking(10)},
        {Bicycle, {Places::ParkCentre() + Vec3(12, 0, 4)}},
        {Tank, {Places::YardCentre() + Vec3(16, 0, -16), Quat::FromYaw(-90)}},
        {Hatchback, homes.at(1).Parking(8)},
        {Sedan, homes.at(2).Parking(8)},
        {Van, LandmarksOf(Venue::Garage).front().Parking(14)},
        {Taxi, LandmarksOf(Venue::Metro).front().Parking(12)},
        {SportsCar, LandmarksOf(Venue::Casino).front().Parking(12)},
        {PoliceCar, LandmarksOf(Venue::Police).front().Parking(10)},
        {Truck, {Places::YardCentre() + Vec3(-18, 0, 18), Quat::FromYaw(90)}},
        {Helicopter, Places::Helipad()},
        {VehicleList::Plane, {runway.Position + runway.Rotation * Vec3(-12, 0, -5), runway.Rotation}},
        {Jet, {Places::Apron(2).Position, runway.Rotation}},
        {WalkerMech, Places::Apron(0)},
        {SpiderMech, Places::Apron(1)},
    };
}

/// The kerbs that the jobs put a car down at, or hold a ring over, now and then.
std::vector<CarSpot> KerbsOfTheJobs() {
    // The names are put into the error text as they stand, so each has to read well after "stands
    // 4.2 m from".
    return {
        {"the video rental's car by the club", Places::RentalKerb(Venue::Club)},
        {"the video rental's car by the casino", Places::RentalKerb(Venue::Casino)},
        {"the taxi job's taxi", Places::TaxiRank()},
        {"the test drive's car", Places::TestDriveKerb()},
        {"the ring in front of the garage", Places::GarageKerb()},
    };
}

void AddGarage(CityStage& stage) {
    const Pose place = LandmarksOf(Venue::Garage).front().Forecourt(4);
    const auto garage = stage.AddManager<GarageManager>("Garage");
    const auto spot = garage->Object().AddChild("GarageSpot", place.Position, place.Rotation);
    // The respawner comes before the sensor, which is handed a reference to it below. Spot and
    // sensor share the same position, so a car brought to the sensor stands where the garage puts
    // one out.
    garage->MainRespawner = spot->AddComponent<Game::GlobalComponent::ControlableObjectRespawner>();
    const auto watch = AddTriggerSphere(garage->Object(), "GarageSensor", Layer::Zone, place.Position, 1.2f);
    garage->GarageSensor = watch->Object().AddComponent<Game::Vehicle::GarageSensor>();
    garage->GarageSensor->GarageRespawner = garage->MainRespawner;
}

}  // namespace

// Throws `std::logic_error` at the first pair that is too close, since only a change to the layout
// can cure it. Spots of jobs are compared with parked vehicles but not with one another.
void CheckRoomAtTheKerbs(const std::vector<CarSpot>& parked, const std::vector<CarSpot>& jobs) {
    // A hair under the room, so that two spots set exactly that far apart pass whatever their rounding.
    constexpr float Least = KerbRoom - 0.01f;
    const auto check = [&](const CarSpot& one, const CarSpot& other) {
        // Measured on the flat, so a difference in height does not count as room.
        const float apart = Vec3::Distance(one.Place.Position.Flat(), other.Place.Position.Flat());
        if (apart >= Least) return;
        throw std::logic_error(
            fmt::format("Too close at the kerb: {} stands {:.1f} m from {}, where {:.0f} m keeps two "
                        "cars clear of each other",
                        one.Name, apart, other.Name, KerbRoom));
    };
    for (auto one = parked.begin(); one != parked.end(); ++one) {
        // Starting after `one` takes each pair once and never a spot with itself, which would be 0
        // m apart and throw. The 21 parked vehicles make 210 pairs, and the 5 job spots add 105.
        for (auto other = std::next(one); other != parked.end(); ++other) check(*one, *other);
        for (const CarSpot& job : jobs) check(*one, job);
    }
}

void AddVehicles(CityStage& stage) {
    std::vector<CarSpot> spots;
    for (const auto& [model, place] : ParkedVehicles()) {
        const Vec3 at = place.Position;
        // Several models are parked more than once, so the rounded position is what tells two
        // sedans apart in an error.
        spots.push_back({fmt::format("the {} parked at ({:.0f}, {:.0f})", EnumName(model), at.x, at.z), place});
    }
    CheckRoomAtTheKerbs(spots, KerbsOfTheJobs());

    const auto places = SceneObject::Create("ParkingPlaces");
    for (const auto& [model, place] : ParkedVehicles()) {
        // Repeated models give children of the same name, such as two called "SedanPlace", so a
        // name does not single out a place.
        const auto spot = places->AddChild(EnumName(model) + "Place", place.Position, place.Rotation);
        // Only the model is recorded here; this loop makes no vehicle itself.
        spot->AddComponent<Vehicles::ParkingPlace>()->Model = model;
    }
    AddGarage(stage);
    Vehicles::StoreDrivers();
}

}  // namespace Content
