#include "content/traffic/SideStreets.h"

#include "content/city/CityPlan.h"
#include "content/npc/Brains.h"
#include "content/npc/Characters.h"
#include "content/people/Cast.h"
#include "content/scenes/CityScene.h"
#include "content/traffic/RoadGraph.h"
#include "content/traffic/Traffic.h"
#include "content/vehicles/Vehicles.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Scene.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/culling/CarOptimize.h"
#include "game/city/spawning/CivilianWeightObject.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/traffic/TrafficCar.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/VehiclePool.h"

namespace Content {

using namespace Engine;
using Game::Traffic::TrafficManager;
using enum Game::Vehicle::VehicleList;

namespace {

constexpr int WaypointCarCount = 12;
constexpr float WaypointCruiseSpeed = 35;  ///< Kilometres an hour.

/// Everyone of the crowd's looks, equally often, all over the city, walking the road graph's pavements.
Game::Traffic::PrefabDistribution WalkersMix() {
    static const auto mix = [] {
        Game::Traffic::PrefabDistribution made;
        for (const People::Looks& looks : People::Cast::Pedestrians()) {
            const auto walker = MakeCharacter(looks);
            for (auto& link : walker->Controllers) {
                if (link.ControllerType == Game::Enemy::BaseNPC::NPCControllerType::Pedestrian)
                    link.Controller = RoadWalkingBrain();
            }
            made.Chances.push_back({walker->Object(), 1});
        }
        return made.Normalize();
    }();
    return mix;
}

void BuildPavementWalkersScene() {
    BuildCityScene();
    const auto road = FindInScenes<TrafficManager>(Inactive::Include);
    road->m_RoadMapPedestrian = CityPavementMap();
    road->SideWalkLineSize = PavementLaneWidth;
    const auto mixes = road->Object().AddChild("Walkers' mix");
    constexpr int Middle = CityPlan::Columns / 2;
    mixes->AddChild("Middle", CityPlan::CellCentre(Middle, CityPlan::Rows / 2))
        ->AddComponent<Game::Traffic::CivilianWeightObject>()
        ->Distribution = WalkersMix();
    road->CiviliansWeightPoints = mixes;
    // The police come by road, a car a star.
    road->CopsPerStar = 1;

    // The waypoints keep the one walker that they need, and send no police.
    const auto crowd = FindInScenes<Kr::Scripts::KrTrafficManager>(Inactive::Include);
    crowd->countNPC = 1;
    crowd->CopsPerStar = 0;
}

/// The body is drawn down to a share of the picture's height; the driver shows whenever it is seen.
void AddCutOff(Game::Vehicle::DrivableVehicle& vehicle) {
    constexpr float SmallestDrawn = 0.01f;
    constexpr float Length = 4.5f;  ///< Metres.
    std::vector<Ref<Renderer>> renderers;
    for (const auto& mesh : vehicle.SimpleModel->GetComponentsInChildren<MeshRenderer>()) renderers.push_back(mesh);
    vehicle.SimpleModel->AddComponent<LodGroup>([&](LodGroup& group) {
        group.Size = Length;
        group.Levels = {{SmallestDrawn, renderers}};
    });
}

/// A citizen's car that the waypoint traffic drives, stripped of its details while unseen.
Ref<SceneObject> WaypointCar(Game::Vehicle::VehicleList model) {
    const auto car = CopyAsTemplate(Vehicles::Prefab(model)->Object(), EnumName(model) + " on waypoints");
    const auto vehicle = car->GetComponent<Game::Vehicle::DrivableVehicle>();
    vehicle->SetAllowDummyDriver(true);
    AddCutOff(*vehicle);
    car->AddComponent<Waypoints::TrafficCar>()->CruiseSpeed = WaypointCruiseSpeed;
    SleepOutOfSight<Kr::Scripts::CarOptimize>(car);
    return car;
}

Ref<Waypoints::VehiclePool> WaypointFleet() {
    static const auto fleet = [] {
        const auto made = MakeAsset<Waypoints::VehiclePool>("Waypoint cars");
        made->Entries = {
            {WaypointCar(Sedan), 40}, {WaypointCar(Hatchback), 30}, {WaypointCar(Van), 15}, {WaypointCar(Taxi), 15}};
        return made;
    }();
    return fleet;
}

void BuildWaypointCarsScene() {
    BuildCityScene();
    // The road graph keeps its lights and its police, but has no roads to put cars on.
    FindInScenes<TrafficManager>(Inactive::Include)->m_RoadMapCars =
        MakeAsset<Game::Traffic::RoadMap>("No roads for cars");
    const auto system = FindInScenes<Waypoints::TrafficSystem>(Inactive::Include);
    system->Pool = WaypointFleet();
    system->CarCount = WaypointCarCount;
}

}  // namespace

void InstallTrafficScenes() {
    Scenes::Register(PavementWalkersScene, BuildPavementWalkersScene);
    Scenes::Register(WaypointCarsScene, BuildWaypointCarsScene);
}

}  // namespace Content
