#include "content/vehicles/CityVehicles.h"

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

void AddGarage(CityStage& stage) {
    const Pose place = LandmarksOf(Venue::Garage).front().Forecourt(4);
    const auto garage = stage.AddManager<GarageManager>("Garage");
    const auto spot = garage->Object().AddChild("GarageSpot", place.Position, place.Rotation);
    garage->MainRespawner = spot->AddComponent<Game::GlobalComponent::ControlableObjectRespawner>();
    const auto watch = AddTriggerSphere(garage->Object(), "GarageSensor", Layer::Zone, place.Position, 1.2f);
    garage->GarageSensor = watch->Object().AddComponent<Game::Vehicle::GarageSensor>();
    garage->GarageSensor->GarageRespawner = garage->MainRespawner;
}

}  // namespace

void AddVehicles(CityStage& stage) {
    const auto places = SceneObject::Create("ParkingPlaces");
    for (const auto& [model, place] : ParkedVehicles()) {
        const auto spot = places->AddChild(EnumName(model) + "Place", place.Position, place.Rotation);
        spot->AddComponent<Vehicles::ParkingPlace>()->Model = model;
    }
    AddGarage(stage);
    Vehicles::StoreDrivers();
}

}  // namespace Content
