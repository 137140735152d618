/*
 * Saves the ID of the chosen vehicle in the profile and gets its model spawned near the hero.
 * SetVehicle stores a new choice and hands it to GarageSensor, which may wait for a free spot;
 * ResetVehicle reads the stored ID back and goes straight to MainRespawner. Both first call
 * KeepWithinReach, which moves sensor and respawner together to a pavement spot when the present
 * one is blocked or too far away.
 */
#include "game/vehicles/garage/GarageManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/city/props/ControlableObjectRespawner.h"
#include "game/city/roads/Kerb.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/items/ItemsManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/garage/GarageSensor.h"
#include "packages/traffic/TrafficSystem.h"

using namespace Engine;
using Game::Vehicle::DrivableVehicle;

using Game::GlobalComponent::RespawnedObjectType;
using Game::Items::GameItemVehicle;
using Game::Traffic::Kerb;
using Game::Vehicle::Driving::Hero;

namespace {

constexpr float Reach = 50;     // Metres from the hero.
constexpr float Clearance = 3;  // Metres around the spot.

LayerMask Buildings() {
    return LayerMask::Named({"ComplexStaticObject", "SimpleStaticObject"});
}

}  // namespace

Ref<GarageManager> GarageManager::Instance() {
    // Covers a call made before WhenAwake has run; the result is kept for later calls.
    if (!instance) instance = FindInScenes<GarageManager>();
    return instance;
}

void GarageManager::ClearGarageInfo() {
    BaseProfile::ClearValue(VehicleKey);
}

void GarageManager::WhenAwake() {
    instance = this;
}

void GarageManager::WhenStarted() {
    StartRoutine(RestoreSavedVehicle());
}

Routine GarageManager::RestoreSavedVehicle() {
    co_await NextFrame();
    // Passing false skips CheckSpawnAvaible, which can also send vehicles on the spot back to the
    // pool.
    ResetVehicle(false);
}

void GarageManager::SetVehicle(Ref<GameItemVehicle> vehicle) {
    const Ref<SceneObject> model = vehicle->VehiclePrefab->Object();
    // Refused before anything is saved: a model the respawner already holds, or a change while the
    // hero drives.
    if (model == MainRespawner->ObjectPrefab ||
        Hero()->currentState == Kr::Scripts::KrCharacter::CharacterState::Driving)
        return;
    BaseProfile::StoreValue(vehicle->ID, VehicleKey);
    KeepWithinReach();
    GarageSensor->SpawnNewVehicle(model);
}

void GarageManager::ResetVehicle(bool checkSpawnAvaible) {
    if (checkSpawnAvaible && !GarageSensor->CheckSpawnAvaible()) return;
    // Falls back to 0 when nothing is saved; an ID that yields no vehicle item ends the call
    // below.
    const int id = BaseProfile::ResolveValue(VehicleKey, 0);
    const auto catalogue = Game::Items::ItemsManager::Instance();
    const auto vehicle = catalogue ? catalogue->GetItem(id).As<GameItemVehicle>() : nullptr;
    if (!vehicle) return;
    KeepWithinReach();
    MainRespawner->SetNewObject(vehicle->VehiclePrefab->Object(), RespawnedObjectType::None, true);
}

void GarageManager::KeepWithinReach() {
    const auto traffic = Waypoints::TrafficSystem::Instance();
    if (!traffic || CheckSpawnCarValid(GarageSensor->Object().Position())) return;
    // Takes the first valid waypoint in shuffled order; if none passes, sensor and respawner stay
    // where they are.
    for (const auto& waypoint : Kerb::ShuffledPavement(traffic->WaypointsWithin(Hero()->Object().Position(), Reach))) {
        Vec3 spot;
        if (!IsValidPointGarage(waypoint, spot)) continue;
        const Vec3 ahead = traffic->Graph->At(waypoint.neighbors.front()).Position - waypoint.Position;
        GarageSensor->Object().SetPosition(spot);
        MainRespawner->Object().SetPose(spot, Quat::LookRotation(ahead));
        return;
    }
}

bool GarageManager::CheckSpawnCarValid(Vec3 pos) const {
    const LayerMask obstacles = Buildings() | LayerMask::Named({"BigDynamic", "SmallDynamic"});
    for (const auto& collider : Physics::OverlapSphere(pos, Clearance, obstacles)) {
        const auto vehicle = collider->GetComponentInParent<DrivableVehicle>();
        // The player's own vehicle does not block the spot; a building has no DrivableVehicle
        // above it, so it does.
        if (!vehicle || !vehicle->IsPlayerVehicle()) return false;
    }
    return Vec3::Distance(pos, Hero()->Object().Position()) <= Reach;
}

bool GarageManager::IsValidPointGarage(const Waypoints::Waypoint& wayPoint, Vec3& point) const {
    point = wayPoint.Position;
    const auto spot = Kerb::Beside(wayPoint);
    // Both ends are raised by Vec3::Up to keep the line off the ground; a building in between
    // rules the waypoint out.
    if (!spot || Physics::Linecast(Hero()->Object().Position() + Vec3::Up, point + Vec3::Up, Buildings())) return false;
    point = spot->Position;
    return true;
}
