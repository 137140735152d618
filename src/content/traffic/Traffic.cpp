#include "content/traffic/Traffic.h"

#include "content/city/Places.h"
#include "content/hero/RobotBody.h"
#include "content/traffic/RoadGraph.h"
#include "content/traffic/TrafficLights.h"
#include "content/vehicles/Drivers.h"
#include "content/vehicles/Vehicles.h"
#include "content/world/WorldLayers.h"
#include "game/city/locations/Kr_SimpleLocation.h"
#include "game/city/spawning/CarList.h"
#include "game/city/spawning/SpawnVehicleList.h"
#include "game/city/spawning/VehicleDriversWeight.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/ai/TransformerAutopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/VehiclePool.h"
#include "packages/traffic/WaypointGraph.h"

namespace Content {

using namespace Engine;
using namespace Game::Traffic;
using Game::Vehicle::DummyDriver;
using enum Game::Vehicle::VehicleList;

namespace {

constexpr int PedestrianCount = 40;
constexpr int CarCount = 15;
constexpr float PoliceCooldown = 4;  ///< Seconds between two police cars.
/// Seconds from one pack of rogue robots to the next, and to the first: a newcomer has a quarter of an hour to find
/// his feet before they come for him.
constexpr float RobotPackCooldown = 900;
/// A model is listed as often as it is common.
constexpr std::array CitizenModels{Sedan, Sedan, Sedan, Hatchback, Hatchback, Hatchback, Van, SportsCar, Taxi, Truck};

Ref<SpawnVehicleList> Fleet(Ref<Component> brain, const std::vector<Ref<Game::Vehicle::DrivableVehicle>>& vehicles) {
    const auto fleet = MakeAsset<SpawnVehicleList>("Fleet");
    fleet->m_AutoPilotPrefab = brain;
    fleet->m_VehicleList = MakeAsset<CarList>("Fleet's models");
    for (const auto& vehicle : vehicles) fleet->m_VehicleList->Add(vehicle);
    return fleet;
}

Ref<SpawnVehicleList> Fleet(Ref<Component> brain, std::span<const Game::Vehicle::VehicleList> models) {
    std::vector<Ref<Game::Vehicle::DrivableVehicle>> vehicles;
    for (const auto model : models) vehicles.push_back(Vehicles::Prefab(model));
    return Fleet(brain, vehicles);
}

/// The police send their lists in turn: three patrol cars, then a helicopter, then a tank.
CopsSpawnLists PoliceByStars() {
    const auto cars = Fleet(Vehicles::Pursuer(), std::array{PoliceCar});
    return {{cars, cars, cars, Fleet(Vehicles::HelicopterPursuer(), {Vehicles::PoliceHelicopter()}),
             Fleet(Vehicles::TankPursuer(), {Vehicles::PoliceTank()})}};
}

PrefabDistribution EvenMix(const std::vector<Ref<DummyDriver>>& drivers) {
    PrefabDistribution mix;
    for (const Ref<DummyDriver>& driver : drivers) mix.Chances.push_back({driver->Object(), 1});
    return mix.Normalize();
}

Ref<VehicleDriversWeight> AddDriverTable(Ref<SceneObject> object) {
    const auto table = object->AddComponent<VehicleDriversWeight>();
    table->DefaultDriver = Vehicles::CitizenDrivers().front();
    table->VehicleDistributions.push_back({Vehicles::Prefab(PoliceCar), EvenMix(Vehicles::PoliceDrivers())});
    for (const auto model : OrderedSet<Game::Vehicle::VehicleList>(CitizenModels.begin(), CitizenModels.end())) {
        table->VehicleDistributions.push_back({Vehicles::Prefab(model), EvenMix(Vehicles::CitizenDrivers())});
    }
    return table;
}

/// What the game asks of the waypoint traffic must also reach the cars of the road graph.
void PassRequestsToRoadTraffic(Ref<Waypoints::TrafficSystem> system) {
    system->StopRequested.Bind([](Ref<SceneObject> vehicle) {
        if (const auto driver = vehicle->GetComponentInChildren<TrafficDriver>()) driver->DisableControll();
    });
    system->AreaCleared.Bind([](Vec3 centre, float radius) {
        for (const Ref<TrafficDriver>& driver : FindAllInScenes<TrafficDriver>()) {
            if (driver->IsControlled && Vec3::Distance(driver->Object().Position(), centre) < radius)
                driver->DestroyVehicle();
        }
    });
}

}  // namespace

void AddRoadTraffic(CityStage& stage) {
    const auto traffic = stage.AddManager<TrafficManager>("Road traffic");
    traffic->m_RoadMapCars = CityRoadMap();
    traffic->m_RoadMapPedestrian = MakeAsset<RoadMap>("No sidewalks");
    traffic->CollisionDetectionLayes = Mask::Bodies;
    traffic->OffsetFromCrossRoadPoint = 2;
    traffic->MaxCountVehicles = CarCount;
    traffic->m_CitizenSpawnVehicles = Fleet(Vehicles::LaneKeeper(), CitizenModels);
    traffic->VehicleDriversWeight = AddDriverTable(traffic->Object());
    // The police belong to the waypoint traffic.
    traffic->m_CopsSpawnList = PoliceByStars();
    traffic->CopsPerStar = 0;
    // Now and then a pack of rogue robots comes for the hero, disguised as sports cars.
    traffic->TransformerAutopilotPrefab = Vehicles::RobotPursuer().As<Game::Vehicle::TransformerAutopilot>();
    traffic->TransformerVehiclesPrefab = {RogueRobotCar()};
    traffic->TransformerSpawnCooldown = RobotPackCooldown;
    AddTrafficLights(stage.Scenery);
}

void AddWaypointTraffic(CityStage& stage, Ref<Waypoints::VehiclePool> crowd) {
    const auto system = stage.AddManager<Waypoints::TrafficSystem>("Waypoint traffic");
    system->Graph = stage.Waypoints;
    system->Camera = stage.MainCamera;
    system->TrafficLayers = LayerMask::Of({Layer::BigDynamic});
    system->PlayerLayers = LayerMask::Of({Layer::Character});
    system->BuildingLayers = LayerMask::Of({Layer::Building});
    PassRequestsToRoadTraffic(system);

    const auto manager = stage.AddManager<Kr::Scripts::KrTrafficManager>("Crowd and police");
    manager->countNPC = PedestrianCount;
    manager->poolHuman = crowd;
    manager->m_CopsSpawnList = PoliceByStars();
    manager->CopsSpawnCooldown = PoliceCooldown;
    manager->trafficLayers = system->TrafficLayers;
    manager->playerLayers = system->PlayerLayers;
}

void AddHomes(CityStage& stage) {
    int order = 0;
    for (const Places::Landmark& home : Places::LandmarksOf(Places::Venue::Home)) {
        const Pose doorstep = home.Forecourt(5);
        // A new game starts at the object of this name.
        const auto object =
            stage.Scenery->AddChild(order == 0 ? "home" : home.Name, doorstep.Position, doorstep.Rotation);
        const auto location = object->AddComponent<Kr::Scripts::Kr_SimpleLocation>();
        location->id = "Home";
        location->orderInLayer = order++;
    }
}

}  // namespace Content
