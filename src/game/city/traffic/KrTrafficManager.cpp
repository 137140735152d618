#include "game/city/traffic/KrTrafficManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/city/locations/KrLocation.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/city/spawning/CarList.h"
#include "game/city/spawning/SpawnVehicleList.h"
#include "game/city/traffic/PoliceStars.h"
#include "game/city/traffic/RestartEvent.h"
#include "game/city/traffic/TrafficInitializedEvent.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/crowd/HumanDensityManager.h"
#include "game/npc/crowd/HumanStorage.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "packages/events/Bus.h"
#include "packages/traffic/SpawnValidator.h"
#include "packages/traffic/TrafficCar.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/WaypointManager.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::GlobalComponent::PoolManager;
using Game::Vehicle::Autopilot;
using Game::Vehicle::DrivableVehicle;
using Waypoints::AgentKind;
using Waypoints::TrafficCar;
using Waypoints::TrafficSystem;

namespace {

constexpr float MinAddDistance = 50;  // Metres.
// In rings of grid cells.
constexpr int FirstFillReach = 4;
constexpr int CrowdReach = 3;
constexpr int PoliceReach = 1;
// A chase sets off at up to 100 km/h, and a police car needs some 35 m to brake from that to a stop by him: one that
// starts nearer may run into him, or into the car that he sits in. The roads that far off come first, but where the
// cells about him have none free, as on the far side of a cell's edge that he stands by, a nearer one is better than
// no police at all.
constexpr float PoliceRunUp = 40;  // Metres.

constexpr float PoliceClearance = 3;  // Metres.
constexpr float FarthestHome = 9999;  // Metres.

Vec3 HeroPosition() {
    return GlobalVariables::Instance()->MainCharacter()->Object().Position();
}

void ShowWheels(Ref<TrafficCar> car, bool shown) {
    const auto body = car->GetComponent<DrivableVehicle>();
    if (body && body->Wheels) body->Wheels->SetActive(shown);
}

}  // namespace

void KrTrafficManager::WhenEnabled() {
    if (const auto traffic = TrafficSystem::Instance(); traffic && traffic->IsInitialized()) Initialize(traffic);
    Events::Bus::Add<TrafficInitializedEvent>(
        this, [this](const TrafficInitializedEvent& event) { Initialize(event.Manager); });
    Events::Bus::Add<SpawnHumanEvent>(
        this, [this](const SpawnHumanEvent& event) { StartRoutine(humanDensityManager->AddVehicle(event.Humanoid)); });
    Events::Bus::Add<RestartEvent>(this, &KrTrafficManager::CleanPolice);
}

void KrTrafficManager::WhenDisabled() {
    Events::Bus::RemoveAll<TrafficInitializedEvent>(this);
    Events::Bus::RemoveAll<SpawnHumanEvent>(this);
    Events::Bus::RemoveAll<RestartEvent>(this);
}

void KrTrafficManager::Initialize(Ref<Waypoints::TrafficSystem> traffic) {
    manager = traffic;
    if (humanDensityManager) return;  // Enabled again: the crowd is still there.
    cityCamera = Camera::Main();
    const SceneObject& camera = cityCamera->Object();
    activeCameraPositions = {camera.Position()};

    humanStorage = Object().AddComponent<HumanStorage>();
    humanStorage->Initialize(poolHuman, countNPC, buildingsLayers, obstaclesLayers, playerLayers, 1);
    positionValidator = Object().AddComponent<Waypoints::SpawnValidator>();
    positionValidator->Initialize(camera, trafficLayers, playerLayers, buildingsLayers, MinAddDistance);
    waypointManager = Object().AddComponent<Waypoints::WaypointManager>();
    waypointManager->Initialize(manager->Graph, countNPC);
    humanDensityManager = Object().AddComponent<Scripts::HumanDensityManager>();
    humanDensityManager->Initialize(humanStorage, waypointManager, manager, positionValidator, activeCameraPositions,
                                    countNPC, camera.Position(), camera.Forward(), FirstFillReach);
}

void KrTrafficManager::EachFrame() {
    if (!humanDensityManager) return;
    // A menu that shows a room of its own, such as the shop, turns the city's camera off and has a main camera of its
    // own. The crowd must not gather round that one.
    if (cityCamera && cityCamera->IsActiveAndEnabled()) {
        humanDensityManager->UpdateActiveSquares(CrowdReach);
        humanDensityManager->UpdateVehicleDensity(cityCamera->Object().Position(), cityCamera->Object().Forward(), 0);
    }
    SendHomeWhatTheStarsNoLongerAllow();
    if (CheckCopsSpawn()) TrySpawnPolice();
    RemoveNextFarHuman();
}

void KrTrafficManager::RemoveNextFarHuman() {
    const auto& crowd = humanStorage->GetVehicleList();
    if (crowd.empty()) return;
    indexToRemove = (indexToRemove + 1) % SizeOf(crowd);
    const auto human = crowd[indexToRemove];
    if (human && human->Object().IsActive() && human->CanBeRemoved()) RemoveHuman(indexToRemove);
}

void KrTrafficManager::RemoveHuman(int index) {
    humanDensityManager->RemoveVehicle(index);
}

void KrTrafficManager::ClearTrafficOnArea(Vec3 center, float radius) {
    if (!humanStorage) return;
    const auto& crowd = humanStorage->GetVehicleList();
    for (int index = 0; index < SizeOf(crowd); ++index) {
        if (!crowd[index]) continue;
        const SceneObject& human = crowd[index]->Object();
        if (human.IsActive() && (human.Position() - center).SqrLength() < radius * radius) RemoveHuman(index);
    }
}

void KrTrafficManager::UpdatePoliceQuota() {
    currStarsCount = Game::Traffic::StarsFor(Game::Traffic::PoliceRelation());
    maxCopsVehicle = CopsPerStar * CurrStarsCount();
}

bool KrTrafficManager::CheckCopsSpawn() {
    UpdatePoliceQuota();
    return CurrStarsCount() > 0 && Time::ExactNow() - lastCopsSpawnTime >= CopsSpawnCooldown &&
           currentCopsVehicleCount < maxCopsVehicle;
}

// An officer who gets out lets the hero go once more police are out than the stars allow. A crew that never gets
// out, in a helicopter or a tank, would otherwise chase him for as long as it lives, and keep its place from the
// police that the next crime calls: the last one sent goes home for each place too many.
void KrTrafficManager::SendHomeWhatTheStarsNoLongerAllow() {
    while (IsCopOverStar()) {
        const auto aboard = std::find_if(copSpawned.rbegin(), copSpawned.rend(), [](const Ref<Autopilot>& pilot) {
            return pilot && pilot->KeepsItsCrew() && pilot->IsOnDuty() && !pilot->HasPassedOnItsPlace();
        });
        if (aboard == copSpawned.rend()) return;
        (*aboard)->StandDown();
        FreeCopVehicleSlot();
    }
}

bool KrTrafficManager::IsCopOverStar() {
    UpdatePoliceQuota();
    return maxCopsVehicle < currentCopsVehicleCount;
}

void KrTrafficManager::TakeCopVehicleSlot() {
    ++currentCopsVehicleCount;
}

void KrTrafficManager::FreeCopVehicleSlot() {
    // Each place is freed once, by whoever holds it; one more would let more police out than the stars allow.
    if (currentCopsVehicleCount <= 0) {
        Log::Error("A police car's place was freed that nobody held");
        return;
    }
    --currentCopsVehicleCount;
}

bool KrTrafficManager::HoldsCopVehicleSlot(const Ref<Autopilot>& pilot) const {
    return pilot && Contains(copSpawned, pilot);
}

void KrTrafficManager::TrySpawnPolice() {
    lastCopsSpawnTime = Time::ExactNow();
    const Vec3 hero = HeroPosition();
    const float usualDistance = std::exchange(manager->Validator()->MinAddDistance, 0.0f);
    // The car is set facing him and sent off at speed, so it had better not start with a house or a lamp between
    // them, nor too near to stop.
    const int waypoint = manager->FreeWaypointNear(hero, PoliceReach, buildingsLayers | obstaclesLayers, PoliceRunUp);
    manager->Validator()->MinAddDistance = usualDistance;
    if (waypoint != Waypoints::NoWaypoint) SpawnPoliceCar(manager->Graph->At(waypoint).Position);
}

void KrTrafficManager::SpawnPoliceCar(Vec3 position) {
    manager->ClearTrafficOnArea(position, PoliceClearance);
    const Ref<Game::Traffic::SpawnVehicleList> list = m_CopsSpawnList.GetListByStar(currentIndexCopList + 1);
    currentIndexCopList = (currentIndexCopList + 1) % SizeOf(m_CopsSpawnList.m_Details);

    // Level, or a hero on a roof would have the car appear on its tail.
    const Quat facingHero = Quat::LookRotation((HeroPosition() - position).Flat());
    const auto car =
        PoolManager::Instance()->GetFromPool(list->m_VehicleList->GetRandomVehicle(), position, facingHero);
    const Ref<SceneObject> carObject = car->Object();
    Destroy(car->GetComponent<TrafficCar>());
    if (!car->GetComponentInChildren<Culvane::Optimizer>())
        Instantiate(Resources::Load<SceneObject>("OptimizerCar"), carObject);

    const auto pilot = TakePolicePilot(list->m_AutoPilotPrefab->Object(), position);
    car->SetAutoPilot(pilot);
    pilot->Object().SetParent(carObject);
    pilot->Object().SetLocalPose({}, {});

    car->SetAllowDummyDriver(true);
    // A car that went back to the pool while its officer was getting out still carries the figure that he left: it
    // would take the seat and have nobody at the wheel, and nobody to get out by the hero.
    if (const auto left = car->DummyDriver(); left && !left->HaveDriver()) PoolManager::Instance()->ReturnToPool(left);
    car->InitDummyDriver();
    car->ShowWheel(true);
    if (const auto figure = car->DummyDriver()) figure->Object().SetParent(carObject);
    pilot->InitChase(car->MainRigidbody());
    // One set off nearer than the run-up starts slower, in step with the room that it has to stop in.
    const float room = (HeroPosition() - position).Flat().Length();
    if (room < PoliceRunUp) car->MainRigidbody()->SetVelocity(car->MainRigidbody()->Velocity() * (room / PoliceRunUp));
}

Ref<Autopilot> KrTrafficManager::TakePolicePilot(Ref<SceneObject> pilotTemplate, Vec3 position) {
    const auto pool = PoolManager::Instance();
    const auto pilot = pool->GetFromPool<Autopilot>(pilotTemplate, position);
    copSpawned.push_back(pilot);
    TakeCopVehicleSlot();
    pool->AddBeforeReturnEvent(pilot, this, &KrTrafficManager::ReleasePolicePilot);
    return pilot;
}

void KrTrafficManager::ReleasePolicePilot(Ref<SceneObject> pilotObject) {
    const auto pilot = pilotObject->GetComponent<Autopilot>();
    // A driver killed at the wheel has freed the place already, and one who got out keeps it until he is gone. A car
    // that let nobody out to take it over frees it itself: so does one whose seat was empty when it stopped.
    if (pilot->DriverExit) pilot->ChangeDropedCopKillEvent();
    if (!pilot->HasPassedOnItsPlace()) FreeCopVehicleSlot();
    RemoveFirst(copSpawned, pilot);
    pilot->DeInit();
}

void KrTrafficManager::CleanPolice() {
    for (const auto& pilot : std::exchange(copSpawned, {})) {
        if (pilot) pilot->Clean();
    }
}

void KrTrafficManager::SaveCheckPoint() {
    const auto homes = GetLocations<KrLocation>("Home");
    int nearest = 0;
    float nearestDistance = FarthestHome;
    for (int index = 0; index < SizeOf(homes); ++index) {
        const float distance = Vec3::Distance(homes[index]->Object().Position(), HeroPosition());
        if (distance >= nearestDistance) continue;
        nearest = index;
        nearestDistance = distance;
    }
    Preferences::SetInt("RespawnPoint", nearest);
}

void KrTrafficManager::DisableVehicle(Vec3 origin, float radiusFrom, float thickness, AgentKind type) {
    for (const auto& car : manager->VehiclesOfKind(type)) {
        const float distance = Vec3::Distance(car->Object().Position(), origin);
        if (distance > radiusFrom && distance < radiusFrom + thickness) manager->RemoveVehicle(car->ListIndex());
    }
}

void KrTrafficManager::LazyFindPath(Vec3 from, Vec3 to, AgentKind type, PathCallback callback) {
    if (type != AgentKind::Human) manager->FindPath(from, to, type, callback);
}

void KrTrafficManager::FindPath(Vec3 from, Vec3 to, AgentKind type, PathCallback callback) {
    Instance()->LazyFindPath(from, to, type, std::move(callback));
}

Ref<TrafficSystem> KrTrafficManager::GetManager(Ref<Waypoints::ITrafficAgent> vehicle) {
    const auto car = vehicle.As<TrafficCar>();
    return car && car->Kind != AgentKind::Human ? Instance()->manager : nullptr;
}

void KrTrafficManager::SpawnVehicle(Ref<TrafficCar> car) {
    AddNewVehicle(car);
}

void KrTrafficManager::AddNewVehicle(Ref<TrafficCar> car) {
    Instance()->manager->AddVehicle(car);
}

void KrTrafficManager::StopVehicle(Ref<TrafficCar> vehicle) {
    const auto traffic = Instance()->manager;
    traffic->StopDriving(vehicle->Object());
    vehicle->GetComponent<RigidBody>()->SetVelocity({});
    traffic->SetDriveAction(vehicle->ListIndex(), Waypoints::DriveAction::StopNow, 1);
    vehicle->SetEnabled(false);
    ShowWheels(vehicle, true);
}

void KrTrafficManager::StartVehicle(Ref<TrafficCar> vehicle) {
    vehicle->SetEnabled(true);
    Instance()->manager->StartDriving(vehicle->Object());
    ShowWheels(vehicle, false);
}

}  // namespace Kr::Scripts
