/*
 * Builds the templates of seated drivers and of the autopilots that steer vehicles. `MakeDriver`
 * makes a new template at each call, while the hit box, the driver lists, the lane keeper and the
 * pursuers are built at their first call and then shared, so a change to one reaches everyone who
 * holds it. `StoreDrivers` files both driver lists in the human tables under the keys that
 * vehicles refer to. Each pursuer goes through `FitAutopilot` first, because the steps after it
 * use the navigator made there, and then gets what its own kind of vehicle needs.
 */
#include "content/vehicles/Drivers.h"

#include "content/foundation/Globals.h"
#include "content/npc/Characters.h"
#include "content/npc/HumanTables.h"
#include "content/people/Cast.h"
#include "content/people/Graphs.h"
#include "content/people/Person.h"
#include "content/vehicles/Chassis.h"
#include "content/vehicles/Tank.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/DriverStatus.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/ai/AutopilotCopter.h"
#include "game/vehicles/ai/TransformerAutopilot.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/guns/AutoPilotGunController.h"
#include "game/vehicles/guns/AutoPilotHelicopterGun.h"
#include "packages/markers/Marker.h"

namespace Content::Vehicles {

using namespace Engine;
using namespace Game::Vehicle;
using Game::Traffic::TrafficDriver;

namespace {

constexpr float TrafficVolume = 0.2f;

// Takes the looks by value, so the cap on size stays in this copy and the figure that steps out
// keeps its full height: a size of 1.1 sits as 1, while 0.9 stays 0.9.
Ref<SceneObject> SeatedModel(People::Looks looks) {
    // Nobody's head may come through the roof.
    looks.Size = std::min(looks.Size, 1.0f);
    const auto model = SceneObject::CreateTemplate(looks.Name + "Seated");
    People::BuildPerson(model, looks);
    People::AddDistantSkin(model, looks);
    People::AddHumanAnimator(model);
    return model;
}

// Pairs a seated driver with a standing character for each of the cast, both from the same looks,
// so whoever gets out resembles whoever sat inside. All share the one role, and the order of the
// cast is kept.
std::vector<Ref<DummyDriver>> DriversOf(std::span<const People::Looks> cast, const Role& role) {
    std::vector<Ref<DummyDriver>> drivers;
    for (const People::Looks& looks : cast) drivers.push_back(MakeDriver(looks, MakeCharacter(looks, role)->Object()));
    return drivers;
}

}  // namespace

Ref<SceneObject> DriverHitBox() {
    static const auto hitBox = [] {
        const auto root = SceneObject::CreateTemplate("DriverHitBox");
        root->SetLayer(Layer::Character);
        const auto box = root->AddComponent<BoxCollider>();
        // Reaches from 0.02 to 0.82 above the hips, which leaves the legs out.
        box->SetCenter({0, 0.42f, 0});
        box->SetSize({0.46f, 0.8f, 0.4f});
        const auto status = root->AddComponent<Game::Enemy::DriverStatus>();
        status->MainCollider = box;
        // Lies inside the box, below its top at 0.82, so a shot aimed at this point meets the
        // collider.
        status->SetNPCShootVectorOffset({0, 0.6f, 0});
        return root;
    }();
    return hitBox;
}

Ref<DummyDriver> MakeDriver(const People::Looks& looks, Ref<SceneObject> character, const std::string& seatClip) {
    const auto driver = SceneObject::CreateTemplate(looks.Name + "Driver")->AddComponent<DummyDriver>();
    driver->DriverModel = SeatedModel(looks);
    driver->DriverNPC = character;
    // The same template for all drivers, so it must not be altered for a single one.
    driver->DriverVehStatusPrefab = DriverHitBox();
    driver->drivingAnimator = People::DriverGraph(seatClip);
    return driver;
}

const std::vector<Ref<DummyDriver>>& CitizenDrivers() {
    static const auto drivers = DriversOf(People::Cast::Pedestrians(), {});
    return drivers;
}

const std::vector<Ref<DummyDriver>>& PoliceDrivers() {
    static const auto drivers = DriversOf(
        People::Cast::Police(), {Game::Factions::Faction::Police, Game::Enemy::ActionType::Agressive, StartingWeapon});
    return drivers;
}

void StoreDrivers() {
    using Kr::Scripts::HumanStorageCategory;
    const auto storage = HumanTables();
    // Makes a repeated call replace the lists; without it each key would be there twice.
    storage->driverStorage.clear();
    // The first pair is spelled out because the type of the whole list is deduced from it, and the
    // second can then do with braces. The vectors are copied here, but they hold references, so
    // the driver templates stay the same ones.
    for (const auto& [key, drivers] :
         {std::pair{CitizenDriverKey, CitizenDrivers()}, {PoliceDriverKey, PoliceDrivers()}}) {
        // This reference is used only until the next shelf is added, since growing the storage may
        // move it.
        auto& shelf = storage->driverStorage.emplace_back(HumanStorageCategory::HumanCategoryConfig{key});
        for (const auto& driver : drivers) shelf.humans.push_back(driver->Object());
    }
}

Ref<TrafficDriver> LaneKeeper() {
    static const auto keeper = [] {
        const auto root = SceneObject::CreateTemplate("LaneKeeper");
        root->SetLayer(Layer::TrafficSensor);
        const auto lookout = root->AddComponent<BoxCollider>();
        // As a trigger it notices what is ahead without pushing it or being stopped by it.
        lookout->SetTrigger(true);
        lookout->SetSize({1.9f, 1.5f, TrafficDriver::MinTriggerSize});
        const auto made = root->AddComponent<TrafficDriver>();
        made->EngineAudioSource = AddLoopSource(root, TrafficVolume);
        return made;
    }();
    return keeper;
}

// Call it once for each pilot, and before anything that touches `NavMeshAgent`: it adds children
// and components without looking for earlier ones, so a second call would double the sensors, the
// sound and the marker.
void FitAutopilot(Ref<Autopilot> pilot) {
    using enum CollisionTrigger::Sensor;
    SceneObject& root = pilot->Object();
    pilot->Triggers = root.AddChild("Triggers");
    // The sensor's kind is also its index into `SensorsShift`, so the two must keep the same
    // order; `at` throws if the table is too short for a kind.
    for (const auto kind : {Front, Right, Left, RightBlocking, LeftBlocking}) {
        // The blocking pair feels along the car's sides, the others ahead of its nose.
        const Vec3 start = Vec3::Back * Autopilot::SensorsShift.at(static_cast<std::size_t>(kind));
        const auto box = AddTriggerBox(pilot->Triggers, "Sensor", Layer::CollisionSensor, start, {0.4f, 1, 1});
        // The boxes are all of one size, so the kind is what tells their reports apart.
        box->Object().AddComponent<CollisionTrigger>()->SensorType = kind;
    }

    // The navigator sits on a child of its own and is kept from moving it: it is there to find the
    // way, while the vehicle does the driving. The child starts switched off.
    pilot->NavMeshAgent = root.AddChild("Navigator")->AddComponent<NavAgent>();
    pilot->NavMeshAgent->MovesObject = false;
    pilot->NavMeshAgent->Object().SetActive(false);
    pilot->DropPassengersBlockingLayer = Mask::Ground;
    AddLoopSource(root, TrafficVolume);
    const auto marker = root.AddComponent<Markers::Marker>();
    marker->Settings = Globals()->policeIndicator;
    marker->IndicatorOffset = Vec3::Up * 2.2f;
}

namespace {

/// A car's route keeps to the roads and leaves them only near its goal: on the walkable land of the blocks it would
/// cut through yards and between houses, and run into lamp posts and trees on the pavements.
void KeepToRoads(Ref<Autopilot> pilot) {
    // The way round by the roads is at most 1.42 times the straight one, so no route crosses a block to save way.
    constexpr float OffRoadCost = 2;
    // Where a metre of road costs 1, the two sides of a block 100 m square cost 200, and the
    // diagonal across it, 141 m long, costs 282, so the road wins. The factor has to stay above
    // 1.42 for this to hold.
    pilot->NavMeshAgent->SetAreaCost(Navigation::AreaNamed("Walkable"), OffRoadCost);
}

}  // namespace

Ref<Autopilot> Pursuer() {
    static const auto pilot = [] {
        const auto made = SceneObject::CreateTemplate("Pursuer")->AddComponent<Autopilot>();
        FitAutopilot(made);
        KeepToRoads(made);
        return made;
    }();
    return pilot;
}

// Goes without `KeepToRoads`, as yards and lamp posts are no hindrance to something that flies
// over them.
Ref<Autopilot> HelicopterPursuer() {
    static const Ref<Autopilot> pilot = [] {
        const auto made =
            SceneObject::CreateTemplate("HelicopterPursuer")->AddComponent<Kr::Scripts::AutopilotCopter>();
        FitAutopilot(made);
        // Its navigator walks the streets below, and the helicopter keeps above it.
        made->NavMeshAgent->MovesObject = true;
        // Needed because this navigator moves by itself, unlike those of the other pursuers.
        made->NavMeshAgent->Speed = 16;
        const auto guns = made->Object().AddComponent<AutoPilotHelicopterGun>();
        guns->m_AutoPilot = made;
        // Ties the guns to the pilot's own start and end. `m_AutoPilot` is set before this, so the
        // guns know their pilot by the time either event comes.
        made->m_OnInit.Bind(guns, &AutoPilotHelicopterGun::Setup);
        made->m_DeInit.Bind(guns, &AutoPilotHelicopterGun::DeInit);
        return Ref<Autopilot>(made);
    }();
    return pilot;
}

Ref<Autopilot> TankPursuer() {
    static const Ref<Autopilot> pilot = [] {
        const auto made = SceneObject::CreateTemplate("TankPursuer")->AddComponent<Autopilot>();
        FitAutopilot(made);
        KeepToRoads(made);
        const auto gun = made->Object().AddComponent<AutoPilotGunController>();
        gun->m_AutoPilot = made;
        gun->LauncherPrefab = PoliceTankCannon();
        // A squared distance: it opens fire from where the chase halts it, some 20 m short of the hero.
        constexpr float Range = 60;  // Metres.
        // Comes to 3600. A hero 50 m away, 2500 when squared, is in range, and one 70 m away,
        // 4900, is not. A plain 60 here would cut the range to less than 8 m.
        gun->rangeAttack = Range * Range;
        // Enough to overcome the turret ring's friction.
        gun->RotationTorque = 1500;
        // The gun is set up and shut down along with the pilot, as on the helicopter.
        made->m_OnInit.Bind(gun, &AutoPilotGunController::Setup);
        made->m_DeInit.Bind(gun, &AutoPilotGunController::DeInit);
        return made;
    }();
    return pilot;
}

// Differs from `Pursuer` only in its kind of autopilot; sensors, navigator and the liking for
// roads are the same.
Ref<Autopilot> RobotPursuer() {
    static const Ref<Autopilot> pilot = [] {
        const auto made = SceneObject::CreateTemplate("RobotPursuer")->AddComponent<TransformerAutopilot>();
        FitAutopilot(made);
        KeepToRoads(made);
        return Ref<Autopilot>(made);
    }();
    return pilot;
}

}  // namespace Content::Vehicles
