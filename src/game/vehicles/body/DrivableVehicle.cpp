/*
 * Keeps a vehicle's body alive across its uses from the pool: waking, setup, per-step work and
 * giving back what it borrowed. WhenAwake gathers wheels and remembers what was shown, Init
 * restores that look for a new use, and DeInit returns the autopilot and controller before
 * clearing the state. Between those, EachStep runs two slower timers, one that returns unseen
 * vehicles to the pool and one that watches for deep water. Several getters search for a part on
 * first use and keep it in a member, and other methods then read that member directly.
 */
#include "game/vehicles/body/DrivableVehicle.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GameManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/npc/body/DriverStatus.h"
#include "game/player/abilities/RopeDragAbility.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/sensors/WaterSensor.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/VehicleSource.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/rigs/SimpleWheelController.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "game/vehicles/transformer/CarTransformer.h"
#include "packages/traffic/TrafficCar.h"
#include "packages/traffic/TrafficSystem.h"

namespace Game::Vehicle {

using namespace Engine;
using Code::Game::Character::CharacterController::Abilities::RopeDragAbility;
using Game::Character::PlayerInteractionsManager;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::SlowUpdateProc;
using Game::Managers::GameManager;
using Game::Traffic::TrafficDriver;
using Kr::Scripts::GlobalVariables;

namespace {

constexpr float VisibilityCheckPeriod = 2;  // Seconds.
constexpr float DeepWaterCheckPeriod = 0.5f;
constexpr float WaterDrag = 2.5f;  // Per second.

}  // namespace

// Records how the template showed its wheels and substrate, since ChangeSubstrate swaps them later
// and RestoreAppearance needs the first state.
void DrivableVehicle::WhenAwake() {
    if (!Wheels) Wheels = Object().FindChild("Wheels");
    if (Wheels) wheelColliders = Wheels->GetComponentsInChildren<Wheel>(Inactive::Include);
    wheelsShownAtFirst = Wheels && Wheels->IsActive();
    substrateShownAtFirst = VehicleSubstrateColider && VehicleSubstrateColider->IsActive();
    LookUpLayers();
    animateGetInOut = true;
    if (GetVehicleSource()) {
        boxSource = vehicleSource->SourceCollider();
        vehicleSource->owner = this;
    }
    // EachStep has to tick this timer, and FloatInWater the one below it, so a vehicle without a
    // water sensor never checks for deep water.
    slowUpdateProc = SlowUpdateProc([this] { RemoveIfUnseen(); }, VisibilityCheckPeriod);
    deepWaterProc = SlowUpdateProc([this] { CheckDeepWater(); }, DeepWaterCheckPeriod);
    isTransformer = static_cast<bool>(GetComponent<CarTransformer>());
}

// The numbers are static, so the first vehicle to wake fills them for all. A 0 counts as not
// looked up; a layer whose number really is 0 is simply looked up again, with the same result.
void DrivableVehicle::LookUpLayers() {
    const auto lookUp = [](int& number, const char* name) {
        if (number == 0) number = Engine::Layers::ByName(name);
    };
    lookUp(terrainLayerNumber, "Terrain");
    lookUp(chatacterLayerNumber, "Character");
    lookUp(staticObjectLayerNumber, "SimpleStaticObject");
    lookUp(smallDynamicLayerNumber, "SmallDynamic");
    lookUp(complexStaticObjectLayerNumber, "ComplexStaticObject");
    lookUp(bigDynamicLayerNumber, "BigDynamic");
    lookUp(defaultLayerNumber, "Default");
}

// Throws if the controller prefab is absent, before status, look or sensor are touched.
void DrivableVehicle::Init() {
    currentVehicleState = VehicleState::None;
    RequireControllerPrefab();
    if (VehStatus()) vehStatus->Initialization(true, true);
    RestoreAppearance();
    if (!WaterSensor) WaterSensor = GetComponentInChildren<Character::WaterSensor>();
    if (WaterSensor) WaterSensor->Init();
    // Also ties each wheel's visuals to this vehicle, so it is needed even though the wheels are
    // hidden.
    ShowWheel(false);
}

void DrivableVehicle::RequireControllerPrefab() const {
    if (!VehicleControllerPrefab) {
        throw std::runtime_error(Object().Name() + " DrivableVehicle is missing VehicleControllerPrefab");
    }
}

void DrivableVehicle::RestoreAppearance() {
    SetSimpleModelActive(true);
    Driving::Show(Wheels, wheelsShownAtFirst);
    Driving::Show(VehicleSubstrateColider, substrateShownAtFirst);
    // The prefab is asked for once and then kept, because DeInit does not clear it.
    if (const auto pool = PoolManager::Instance(); pool && !vehiclePrefab) vehiclePrefab = pool->PrefabOf(this);
    InitColor();
    ChangeColor(m_Renderers);
}

// Gets the vehicle ready for its next use. The autopilot and controller members are emptied before
// their owners' calls run, so nothing reached from those calls finds them still attached.
void DrivableVehicle::DeInit() {
    // A vehicle that leaves unseen takes its autopilot along: parked inside it, the autopilot would never run again
    // to give itself back, and the vehicle's next loan would carry it.
    if (const auto pilot = std::exchange(autoPilot, nullptr);
        pilot && pilot->Object().IsUnder(Object()) && PoolManager::Instance()->ReturnToPool(pilot)) {
        pilot->DeInit();
    }
    removeOnInVisible = false;
    currentVehicleState = VehicleState::None;
    animateGetInOut = true;
    // Cleared so that the next use can report a sinking again.
    deepInWater = false;
    for (const auto& wheel : wheelColliders) {
        if (const auto visuals = wheel->GetComponent<SimpleWheelController>()) visuals->Deinit();
    }
    if (const auto bound = std::exchange(controller, nullptr)) {
        bound->ReleaseRig();  // Or the rig would turn up on the controller's next vehicle.
        PoolManager::Instance()->ReturnToPool(bound);
    }
    RemoveObstacle();
    if (WaterSensor) WaterSensor->Reset();
}

// A traffic driver inside takes over the removal. Otherwise the vehicle goes back to the pool, and
// is destroyed only if the pool does not take it.
void DrivableVehicle::DestroyVehicle() {
    if (const auto trafficDriver = GetComponentInChildren<TrafficDriver>()) {
        trafficDriver->DestroyVehicle();
    } else if (!PoolManager::Instance()->ReturnToPool(this)) {
        if (GameManager::ShowDebugs) Log::Info("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
        Destroy(Object());
    }
}

// WhenDisabled also runs during shutdown, and this flag keeps it from calling into the traffic
// system then.
void DrivableVehicle::WhenQuitting() {
    quitting = true;
}

void DrivableVehicle::WhenDisabled() {
    // Reads the member, not VehStatus(), so a vehicle being switched off does not start a search
    // through its children.
    if (quitting || !vehStatus) return;
    // A car the waypoint traffic still runs is skipped; for others the traffic is told that the
    // collider is gone.
    if (const auto car = GetComponent<Waypoints::TrafficCar>(); car && car->IsEnabled()) return;
    if (const auto traffic = Waypoints::TrafficSystem::Instance()) traffic->ColliderRemoved(vehStatus->MainCollider);
}

void DrivableVehicle::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    // Falls by 2 a second and stops once it reaches -1 or less: from 1 it passes 0 after half a
    // second.
    if (hitTimer > -1) hitTimer -= 2 * Time::Delta();
    if (WaterSensor) FloatInWater();
    CheckLocationOnGround();
}

// Despite its name, waterDepth holds the height of the surface, refreshed before the deep-water
// check that compares against it.
void DrivableVehicle::FloatInWater() {
    waterDepth = WaterSensor->CurrWaterSurfaceHeight();
    deepWaterProc.ProceedOnFixedUpdate();
    if (WaterSensor->InWater())
        MainRigidbody()->AddForce(-MainRigidbody()->Velocity() * WaterDrag, ForceMode::Acceleration);
    if (WaterSensor->InWater() && CurrentDriver) {
        CurrentDriver->Drowning(waterDepth, 1);
        const float depth = std::abs(Object().Position().y - waterDepth);
        // The lift acts only with a CurrentDriver, and grows with the distance from the surface:
        // 0.4 m with waterForce 5 gives an impulse of 2. It is given afresh each step, so its
        // effect depends on the step rate.
        MainRigidbody()->AddForce(Vec3::Up * waterForce * depth, ForceMode::Impulse);
    }
    // Under deep water the dummy driver is thrown out as a ragdoll, and the driver is then reset.
    if (deepInWater && dummyDriver && dummyDriver->HaveDriver()) {
        dummyDriver->DropRagdoll(nullptr, Vec3::Zero, false, true, waterDepth);
        ResetDriver();
    }
}

void DrivableVehicle::CheckDeepWater() {
    const bool wasDeep = deepInWater;
    // The limit follows the body's up axis. At height 10 with the 0.8 default, an upright vehicle
    // is deep above 10.8, one on its roof already above 9.2.
    deepInWater = waterDepth > Object().Position().y + Object().Up().y * MaxAcceptableWaterHigh;
    // The moment it goes under is what the achievements hear of as a sinking.
    if (deepInWater && !wasDeep) {
        if (const auto hub = Game::GlobalComponent::Qwest::GameEventManager::Instance())
            hub->Event->VehicleDrawingEvent(this);
    }
}

void DrivableVehicle::RemoveIfUnseen() {
    // A vehicle without an optimizer is never removed here, as there is nothing to say whether it
    // is seen.
    if (removeOnInVisible && Optimizer() && !optimizer->IsVisible()) PoolManager::Instance()->ReturnToPool(this);
}

// Compares with the vehicle spawned for the player, while the next method compares with the last
// one he used.
bool DrivableVehicle::IsPlayerVehicle() const {
    const auto globals = GlobalVariables::Instance();
    return globals && globals->PlayerSpawnVehicle() == this;
}

bool DrivableVehicle::IsPlayersCurrentVehicle() const {
    const auto interactions = PlayerInteractionsManager::Instance();
    return interactions && interactions->LastDrivableVehicle() == this;
}

// Only an armoured status protects the driver; a vehicle without a status leaves him vulnerable.
bool DrivableVehicle::DriverIsVulnerable() {
    return !VehStatus() || !vehStatus->IsArmored;
}

bool DrivableVehicle::IsLocalVehicleSpecific() const {
    return VehicleSpecificPrefab && !VehicleSpecificPrefab->Object().IsTemplate();
}

// Searches once and keeps the result. An empty result is not kept, so the search repeats until a
// body is found.
Ref<RigidBody> DrivableVehicle::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = GetComponent<RigidBody>();
    return mainRigidbody;
}

Ref<VehicleStatus> DrivableVehicle::VehStatus() {
    if (!vehStatus) vehStatus = GetComponentInChildren<VehicleStatus>(Inactive::Include);
    return vehStatus;
}

Ref<Culvane::Optimizer> DrivableVehicle::Optimizer() {
    if (!optimizer) optimizer = GetComponentInChildren<Culvane::Optimizer>();
    return optimizer;
}

Ref<VehicleSource> DrivableVehicle::GetVehicleSource() {
    if (!vehicleSource) vehicleSource = GetComponentInChildren<VehicleSource>(Inactive::Include);
    return vehicleSource;
}

float DrivableVehicle::Speed() {
    return Driving::ForwardSpeed(MainRigidbody()) * Driving::KmhPerMps;
}

void DrivableVehicle::Drag(const RayHit& hit, Ref<RigidBody> source) {
    constexpr float Pull = 1.5f;
    RopeDragAbility::Push(MainRigidbody(), Pull, 1, RopeDragAbility::MovingTargetOffset(hit), hit, source);
}

void DrivableVehicle::StopVehicle() {
    // The waypoint traffic sets the speed of its cars itself, so brakes would not hold one of them.
    const auto trafficCar = GetComponent<Waypoints::TrafficCar>();
    // Without a running traffic manager even a traffic car falls through to the brakes.
    const auto layer = Kr::Scripts::KrTrafficManager::InstanceRaw();
    if (trafficCar && trafficCar->IsEnabled() && layer && layer->Manager()) {
        Kr::Scripts::KrTrafficManager::StopVehicle(trafficCar);
        return;
    }
    Driving::SetBrakes(GetComponentsInChildren<Wheel>(), BrakeTorqueOnStart);
}

// Wheels without a SimpleWheelController are left as they are.
void DrivableVehicle::EnableDriving() {
    for (const auto& wheel : wheelColliders) {
        if (const auto visuals = wheel->GetComponent<SimpleWheelController>()) {
            wheel->SetEnabled(true);
            visuals->SetEnabled(true);
        }
    }
    IsEnableDriving = true;
}

// Shows either the substrate or the wheels, never both. If one of them is missing nothing changes,
// so the vehicle is not left with neither.
void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    if (!Wheels || !VehicleSubstrateColider) return;
    VehicleSubstrateColider->SetActive(isSubstrate);
    Wheels->SetActive(!isSubstrate);
}

void DrivableVehicle::ApplyCenterOfMass(Ref<SceneObject> newCenterOfMass) {
    if (!MainRigidbody() || !newCenterOfMass) return;
    // The point's local position ignores the vehicle's own scale, so it is multiplied in: 0.5
    // below the origin at scale 2 becomes 1 below.
    mainRigidbody->SetCenterOfMass(Vec3::Scale(newCenterOfMass->LocalPosition(), Object().LocalScale()));
    if (!mainRigidbody->HasAutomaticInertia()) CalculateInertiaTensor();
}

// Sets the inertia of a solid box the size of the main collider, so a status with such a collider
// must exist. A box of 2 by 1 by 4 at mass 1000 gives a factor of 83 and inertia 1411, 1660 and
// 415. Any spin is lost.
void DrivableVehicle::CalculateInertiaTensor() {
    // Bounds lie along the world's axes, so the body is measured unturned.
    const Quat rotation = Object().Rotation();
    Object().SetRotation(Quat::Identity);
    const Vec3 size = VehStatus()->MainCollider->WorldBounds().Size;
    const Vec3 squared = Vec3::Scale(size, size);
    const float factor = MainRigidbody()->Mass() * MagicConstant;
    mainRigidbody->SetInertiaRotation(Quat::Identity);
    mainRigidbody->SetInertia(Vec3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y} * factor);
    mainRigidbody->SetAngularVelocity(Vec3::Zero);
    // The body was turned only for measuring; leaving before this line would leave it facing the
    // wrong way.
    Object().SetRotation(rotation);
}

bool DrivableVehicle::AddObstacle() {
    if (obstacle) return false;
    // The obstacle takes the box's size and centre while being added; without a source box it
    // keeps its own defaults.
    obstacle = Object().AddComponent<NavObstacle>([this](NavObstacle& added) {
        if (!boxSource) return;
        added.Size = boxSource->Size();
        added.Center = boxSource->Center();
    });
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    // Emptying the member lets AddObstacle work again later.
    Destroy(std::exchange(obstacle, nullptr));
}

void DrivableVehicle::SetSimpleModelActive(bool value) {
    Driving::Show(SimpleModel, value);
}

void DrivableVehicle::ShowSpecified() {
    SetSimpleModelActive(false);
    if (vehicleSpecific) vehicleSpecific->Object().SetActive(true);
}

// Hides or shows the first child of each wheel. The visuals are tied to this vehicle whatever the
// value.
void DrivableVehicle::ShowWheel(bool value) {
    for (const auto& wheel : wheelColliders) {
        const auto visuals = wheel->GetComponent<SimpleWheelController>();
        if (!visuals) continue;
        visuals->SetVehicle(this);
        if (wheel->Object().ChildCount() > 0) wheel->Object().Child(0)->SetActive(value);
    }
}

}  // namespace Game::Vehicle
