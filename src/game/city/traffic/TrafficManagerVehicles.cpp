/*
 * Builds cars from pooled parts: a vehicle, a brain at the wheel and, except in transformer
 * launches, a driver figure. SpawnVehicleAtPoint chooses the kind, finds a free lane and hands
 * over to one of three launch methods; SpawnQuestCar assembles its single car at a position given
 * by the caller. The vehicle's return handlers send back the parts still attached to it, so
 * returning the vehicle takes the whole car apart. The order of the boarding calls therefore sets
 * the order in which the parts leave.
 */
#include "game/city/traffic/TrafficManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/city/roads/RoadMapPoint.h"
#include "game/city/spawning/CarList.h"
#include "game/city/spawning/FastSpawnArea.h"
#include "game/city/spawning/SpawnVehicleList.h"
#include "game/city/spawning/VehicleDriversWeight.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/DriverStatus.h"
#include "game/npc/factions/Faction.h"
#include "game/player/damage/HitEntity.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/ai/TransformerAutopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "game/vehicles/transformer/CarTransformer.h"

namespace Game::Traffic {

using namespace Engine;
using Factions::Faction;
using GlobalComponent::PoolManager;
using GlobalComponent::Qwest::GameEventManager;
using Vehicle::Autopilot;
using Vehicle::DrivableVehicle;
using Vehicle::TransformerAutopilot;

namespace {

/// Takes a brain from the pool and puts it at the wheel.
template <class Brain>
Ref<Brain> InstallBrain(Ref<Component> brainTemplate, Ref<DrivableVehicle> vehicle) {
    // The brain starts at the seat's pose but becomes a child of the vehicle itself, which is how
    // ReturnIfAboard later tells whether it is still on board.
    const auto seat = vehicle->VehiclePoints.TrafficDriverPosition;
    const auto brain = PoolManager::Instance()->GetFromPool<Brain>(Ref<SceneObject>(brainTemplate->Object()),
                                                                   seat->Position(), seat->Rotation());
    brain->Object().SetParent(vehicle->Object());
    return brain;
}

// A part that has been given another parent in the meantime no longer belongs to the car and is
// left alone.
void ReturnIfAboard(Ref<SceneObject> part, Ref<DrivableVehicle> vehicle) {
    if (part && part->Parent() == vehicle->Object()) PoolManager::Instance()->ReturnToPool(part);
}

}  // namespace

bool TrafficManager::SpawnVehicleAtPoint(const MapPoint& point) {
    if (point->links.empty()) return false;
    const MapPoint to = BestDestinationPoint(m_RoadMapCars, point);
    // Must come before the lists are read, because ChooseCarKind also refreshes currStarsCount,
    // which selects the police list.
    const CarKind kind = ChooseCarKind();

    Ref<DrivableVehicle> vehicleTemplate;
    Ref<Component> brainTemplate;
    if (kind == CarKind::Transforming) {
        vehicleTemplate = Random::Pick(TransformerVehiclesPrefab);
        brainTemplate = TransformerAutopilotPrefab;
    } else {
        const Ref<SpawnVehicleList> list =
            kind == CarKind::Police ? m_CopsSpawnList.GetListByStar(currStarsCount) : m_CitizenSpawnVehicles;
        vehicleTemplate = list->m_VehicleList->GetRandomVehicle();
        brainTemplate = list->m_AutoPilotPrefab;
    }
    // The clearance is the length of the chosen template, so a longer car needs more free room.
    // When no lane is free, nothing has been taken from the pool yet.
    const auto lane = FindFreeLane(Way::Road, point, to, vehicleTemplate->VehicleSpecificPrefab->MaxLength);
    if (!lane) return false;

    const auto vehicle = TakeVehicle(vehicleTemplate, lane->Start);
    spawnedVehicle.push_back(vehicle);
    // Registered before the launch adds its own handlers to the vehicle, so it runs after them.
    OnReturn(vehicle->Object(), [this, vehicle] {
        RemoveFirst(spawnedVehicle, vehicle);
        --currentVehicleCount;
    });
    // The brain's type is tested before the kind, so a police list that holds a
    // TransformerAutopilot leads to LaunchTransformer.
    if (brainTemplate.Is<TransformerAutopilot>()) {
        LaunchTransformer(vehicle, brainTemplate, *lane, kind);
    } else if (kind == CarKind::Police) {
        LaunchPolice(vehicle, brainTemplate, *lane);
    } else {
        LaunchCitizen(vehicle, brainTemplate, *lane);
    }
    return true;
}

// In a fast spawn area the cooldown isn't consulted. Elsewhere the configured cooldown must be at
// least 1 and the current one must have run out: with 30, a car 31 seconds after the last reset
// qualifies, while one at exactly 30 doesn't. Transforming cars win over police when both are due.
TrafficManager::CarKind TrafficManager::ChooseCarKind() {
    const bool transformersAllowed =
        FastSpawnArea::PlayerInArea() ||
        (deffTransformerSpawnTime >= 1 && Time::Now() - lastTransformerSpawnTime > TransformerSpawnCooldown);
    // Called even when a transforming car wins, so the star count and police cap are fresh for
    // each car.
    const bool policeDue = CheckCopsSpawn();
    if (transformersAllowed && currentTransformersCount < TransformerPackSize && !TransformerVehiclesPrefab.empty())
        return CarKind::Transforming;
    return policeDue ? CarKind::Police : CarKind::Citizen;
}

Ref<DrivableVehicle> TrafficManager::TakeVehicle(Ref<DrivableVehicle> vehicleTemplate, Vec3 position) {
    const auto vehicle = PoolManager::Instance()->GetFromPool(vehicleTemplate, position);
    vehicle->Object().SetParent(Object());
    return vehicle;
}

void TrafficManager::LaunchCitizen(Ref<DrivableVehicle> vehicle, Ref<Component> brainTemplate, const Lane& lane) {
    const auto driver = InstallBrain<TrafficDriver>(brainTemplate, vehicle);
    OnReturn(driver->Object(), [driver] { driver->DeInit(); });
    // Seated before FinishBoarding, so on return the brain goes back ahead of the figure, the
    // reverse of the quest car.
    SeatFigure(vehicle);
    FinishBoarding(vehicle, driver->Object(), lane.End - lane.Start);
    driver->Init(m_RoadMapCars, vehicle->MainRigidbody(), vehicle->VehiclePoints.TrafficDriverPosition, lane.From,
                 lane.To, lane.Line);
}

void TrafficManager::LaunchPolice(Ref<DrivableVehicle> vehicle, Ref<Component> brainTemplate, const Lane& lane) {
    const auto pilot = InstallBrain<Autopilot>(brainTemplate, vehicle);
    // The slot belongs to the autopilot: the handler below frees it when the autopilot returns,
    // whether or not the vehicle returns too.
    TakeCopVehicleSlot();
    OnReturn(pilot->Object(), [this, pilot] {
        // The crew only ever frees slots of the waypoint layer, so this one goes with the autopilot.
        FreeCopVehicleSlot();
        if (!pilot->DriverWasKilled && pilot->DriverExit) pilot->ChangeDropedCopKillEvent();
        pilot->DeInit();
    });
    SeatFigure(vehicle);
    FinishBoarding(vehicle, pilot->Object(), lane.End - lane.Start);
    pilot->InitChase(vehicle->MainRigidbody());
    // Comes after the slot is taken, so the car that fills the cap is the one that starts the
    // cooldown.
    RestPoliceWhenFull();
}

void TrafficManager::LaunchTransformer(Ref<DrivableVehicle> vehicle, Ref<Component> brainTemplate, const Lane& lane,
                                       CarKind kind) {
    const auto pilot = InstallBrain<TransformerAutopilot>(brainTemplate, vehicle);
    const auto status = vehicle->GetVehicleStatus();
    const auto robot = vehicle->GetComponent<CarTransformer>()->NPCRobotPrefab;
    // The car gets the robot prefab's full health as both maximum and current value. Inactive
    // children are searched too, so a HitEntity that is switched off in the prefab is still found.
    status->Health->Max = status->Health->Current =
        robot->GetComponentInChildren<Character::CharacterController::HitEntity>(Inactive::Include)->Health->Max;
    TakeTransformerVehicleSlot();
    OnReturn(pilot->Object(), [this, pilot] {
        FreeTransformerVehicleSlot();
        pilot->DeInit();
    });
    FinishBoarding(vehicle, pilot->Object(), lane.End - lane.Start);
    // No figure is seated here to supply a faction, so the kind decides it.
    status->Faction = kind == CarKind::Police ? Faction::Police : Faction::Transformer;
    pilot->InitChase(vehicle->MainRigidbody());
    // Only the car that fills the pack starts the cooldown, so three can appear in quick
    // succession. A police car never starts it here.
    if (kind == CarKind::Transforming && currentTransformersCount >= TransformerPackSize) ResetTransformersSpawnTime();
}

void TrafficManager::SeatFigure(Ref<DrivableVehicle> vehicle) {
    const auto pool = PoolManager::Instance();
    // The weights are asked with the prefab the vehicle came from, not with the pooled instance.
    const auto figureTemplate =
        VehicleDriversWeight->GetVehicleDriver(pool->PrefabOf(vehicle)->GetComponent<DrivableVehicle>());
    const auto figure = pool->GetFromPool(figureTemplate, vehicle->Object().Position(), vehicle->Object().Rotation());
    const Ref<SceneObject> figureObject = figure->Object();
    OnReturn(figureObject, [figure] { figure->DeInitDriver(); });
    figureObject->SetParent(vehicle->Object());
    // Returning the vehicle also returns a figure that is still its child, and that in turn runs
    // DeInitDriver through the handler above.
    OnReturn(vehicle->Object(), [figureObject, vehicle] { ReturnIfAboard(figureObject, vehicle); });
    figure->InitDriver(vehicle);
    // A figure without a DriverStatus leaves the vehicle's faction as it was.
    if (figure->DriverStatus) vehicle->GetVehicleStatus()->Faction = figure->DriverStatus->Faction;
}

void TrafficManager::FinishBoarding(Ref<DrivableVehicle> vehicle, Ref<SceneObject> brain, Vec3 heading) {
    OnReturn(vehicle->Object(), [vehicle, brain] {
        // With no CurrentDriver at this moment the faction is cleared, so the pooled vehicle
        // doesn't carry it into its next use.
        if (!vehicle->CurrentDriver) vehicle->GetVehicleStatus()->Faction = Faction::NoneFaction;
        ReturnIfAboard(brain, vehicle);
    });
    vehicle->Object().SetForward(heading);
}

// With a cap of 3 the cooldown starts once three police cars are out, not at one or two. A cap of
// 0 counts as full even with none out.
void TrafficManager::RestPoliceWhenFull() {
    if (currentCopsVehicleCount >= maxCopsVehicle) lastCopsSpawnTime = Time::Now();
}

// Allows one quest car at a time. It takes neither a traffic nor a police slot, so it can appear
// when the caps are full.
Ref<DrivableVehicle> TrafficManager::SpawnQuestCar(Ref<DrivableVehicle> vehicleTemplate, Vec3 position,
                                                   Vec3 startDirection, const std::vector<Vec3>& waypoints) {
    if (questVehicle) {
        Log::Error("Try spawn too match quest vehicles");
        return nullptr;
    }
    questVehicle = TakeVehicle(vehicleTemplate, position);
    OnReturn(questVehicle->Object(), [this] {
        // The hub is told while questVehicle is still set, and is checked first because it may no
        // longer exist.
        if (const auto hub = GameEventManager::Instance()) hub->ReturnQuestCar();
        questVehicle = nullptr;
    });
    const auto pilot = InstallBrain<Autopilot>(m_CopsSpawnList.m_Details.at(0)->m_AutoPilotPrefab, questVehicle);
    OnReturn(pilot->Object(), [pilot] { pilot->DeInit(); });
    // Return handlers run newest first, and this car gives up its figure before its autopilot.
    FinishBoarding(questVehicle, pilot->Object(), startDirection);
    SeatFigure(questVehicle);
    pilot->InitWaypointTour(waypoints, questVehicle->MainRigidbody());
    RestPoliceWhenFull();
    // Reported last, once the car has its brain, figure and route.
    GameEventManager::Instance()->AddQuestCar(questVehicle);
    return questVehicle;
}

}  // namespace Game::Traffic
