#include "game/vehicles/ai/Autopilot.h"
#include "game/npc/body/DriverStatus.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GameManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/fighting/TargetInfo.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/damage/CollisionTrigger.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/kinds/DrivableTank.h"
#include "game/vehicles/rigs/CarSpecific.h"
#include "game/vehicles/rigs/SteeringWheels.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/markers/Marker.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Enemy::BaseNPC;
using Game::Enemy::HumanoidNPC;
using Game::Enemy::HumanoidStatusNPC;
using Game::Enemy::SmartHumanoidController;
using Game::Enemy::TargetInfo;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::SlowUpdateProc;
using Game::Managers::GameManager;
using Kr::Scripts::GlobalVariables;
using Kr::Scripts::KrTrafficManager;

namespace {

constexpr float SensorPeriod = 0.5f;  // Seconds.
constexpr float ClosingSpeed = 5;     // Metres per second, less one for each metre of distance.
constexpr float FrontSlowdown = 0.95f;
constexpr float SideSwerve = 0.5f;
constexpr float TankTurnFactor = 2000;
constexpr float SteerFadeSpeed = 1.2f;  // Times the top speed.
constexpr float PassedAngle = 60;       // Degrees off the nose.
constexpr float TurningBackShare = 0.1f;
constexpr float MaxSpeedToDrop = 5;    // Metres per second.
constexpr float ChaseBraking = 6;      // Metres per second squared that a car is sure to brake by, at the least.
constexpr float StopBehind = 8;        // Metres between its middle and his by which it is down to a crawl.
constexpr float BlockedDoorGrace = 4;  // Seconds.
constexpr float WaterLookAhead = 50;   // Metres.
constexpr float RemovalDelay = 3;      // Seconds.
constexpr int SlowestTourPercent = 20;
constexpr int FastestTourPercent = 69;

/// The hero's body is only carried along, so his speed is that of his capsule.
float SpeedOf(const RigidBody& body) {
    const auto capsule = body.GetComponent<CharacterCapsule>();
    return (capsule ? capsule->Velocity().Flat() : body.Velocity()).Length();
}

}  // namespace

void Autopilot::WhenAwake() {
    waterMask = Navigation::AreaMaskNamed(WaterAreaName);
    if (!NavMeshAgent && GameManager::ShowDebugs) Log::Error("NavMeshAgent not found");
    engineAudioSource = GetComponent<AudioSource>();
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, SensorPeriod);
    _navigationElement = GetComponent<Markers::Marker>();
    if (!Triggers) return;
    for (const auto& trigger : Triggers->GetComponentsInChildren<CollisionTrigger>(Inactive::Include)) {
        sensors[trigger->SensorType] = trigger->GetComponent<BoxCollider>();
    }
}

void Autopilot::InitChase(Ref<RigidBody> vehicleBody) {
    Init(Tactic::Chase, vehicleBody);
    cruiseVel = drivableVehicle->MaxSpeed;
    rootBody->SetVelocity(rootBody->Object().Forward() * std::min(cruiseVel, SpeedLimit) / Driving::KmhPerMps);
    m_OnInit.Raise();
}

void Autopilot::InitWaypointTour(const std::vector<Vec3>& route, Ref<RigidBody> vehicleBody) {
    Init(Tactic::WaypointTour, vehicleBody);
    waypoints = route;
    const auto nearest = std::ranges::min_element(
        waypoints, {}, [&](Vec3 point) { return Vec3::Distance(point, rootBody->Position()); });
    waypointIndex = static_cast<int>(nearest - waypoints.begin());
    if (nearest != waypoints.end()) NavMeshAgent->SetDestination(*nearest);
    lastTimeSetDestination = Time::Now() - 2;
    const int percent = Random::Range(SlowestTourPercent, FastestTourPercent + 1);
    cruiseVel = std::min(drivableVehicle->MaxSpeed * percent / 100, SpeedLimit);
}

void Autopilot::Init(Tactic newTactic, Ref<RigidBody> vehicleBody) {
    tactic = newTactic;
    gettingOut = false;
    ShowMarker(true);
    rootBody = vehicleBody;
    drivableVehicle = rootBody->GetComponent<DrivableVehicle>();
    drivableVehicle->SetAutoPilot(this);
    steeringWheels = rootBody->GetComponentInChildren<SteeringWheels>();
    wheels = rootBody->GetComponentsInChildren<Wheel>();
    const auto rig = drivableVehicle->VehicleSpecificPrefab.As<CarSpecific>();
    if (engineAudioSource && rig && !rig->EngineSounds.empty()) {
        engineAudioSource->Clip = rig->EngineSounds.front();
        engineAudioSource->Loop = true;
        engineAudioSource->Play();
    }
    Driving::SetBrakes(wheels, 0);
    InitSensors();
    NavMeshAgent->Object().SetActive(true);
    NavMeshAgent->SetStopped(false);
    KeepNavigatorPlace();
    isWorking = true;
}

void Autopilot::DeInit() {
    isWorking = false;
    const auto vehicle = std::exchange(drivableVehicle, nullptr);
    if (!vehicle) return;
    if (vehicle->AutoPilot() == this) vehicle->SetAutoPilot(nullptr);
    ShowMarker(false);
    CleanDriverRagdoll();
    Autopilot::ChangeDropedCopKillEvent();
    NavMeshAgent->Object().SetActive(false);
    KeepNavigatorPlace();
    speed = stackTimer = exitBlockTime = deInitTime = 0;
    stackSteerSign = 0;
    if (engineAudioSource) {
        engineAudioSource->Stop();
        engineAudioSource->Clip = nullptr;
    }
    for (const auto& wheel : std::exchange(wheels, {})) wheel->BrakeTorque = wheel->MotorTorque = wheel->SteerAngle = 0;
    target = rootBody = nullptr;
    waypoints.clear();
    instanceDriver = nullptr;
    dummyDriver = nullptr;
    steeringWheels = nullptr;
    DriverExit = DriverWasKilled = isStacked = driverGone = placePassedOn = stoodDown = false;
    m_DeInit.Raise();
}

void Autopilot::CleanDriverRagdoll() {
    const auto person = instanceDriver.As<HumanoidStatusNPC>();
    if (!person) return;
    // Knocked down, he lives on only in his ragdoll, and with it goes whatever would have got him up again. Left out
    // of the scene he would keep his place among the police for good, so he goes back too.
    const bool lyingDown = person->CurrentRagdoll() && !person->Object().IsActive();
    person->CleanRagdolll();
    if (lyingDown) PoolManager::Instance()->ReturnToPool(person);
}

void Autopilot::Clean() {
    CleanDriverRagdoll();
    // Returning the vehicle can run DeInit, and a dummy driver that has left may sit in another car by now.
    const auto driver = instanceDriver;
    const auto seated =
        dummyDriver && drivableVehicle && drivableVehicle->DummyDriver() == dummyDriver ? dummyDriver : nullptr;
    const auto pool = PoolManager::Instance();
    pool->ReturnToPool(drivableVehicle);
    pool->ReturnToPool(driver);
    pool->ReturnToPool(seated);
    pool->ReturnToPool(this);
}

void Autopilot::Stop(bool complete) {
    isWorking = false;
    const auto vehicle = drivableVehicle;
    if (const auto arrived = onReachDestination; complete && arrived) arrived();
    if (vehicle) vehicle->StopVehicle();
}

void Autopilot::LetHeroTakeOver() {
    // One whose driver has got out drives no more; it stays to clear the car away once he is gone.
    if (!isWorking) return;
    // Nothing else would ever take the car back once the hero has left it: no traffic driver sits in it, and its
    // spawner's slot would stay taken. Like a car that its crew has got out of, it goes once it is out of sight.
    drivableVehicle->SetRemoveOnInVisible(true);
    LetGo();
}

bool Autopilot::KeepsItsCrew() const {
    return drivableVehicle.Is<DrivableTank>();
}

void Autopilot::StandDown() {
    if (!drivableVehicle || stoodDown) return;
    stoodDown = true;
    placePassedOn = true;
    isWorking = false;
    ShowMarker(false);
    for (const auto& wheel : wheels) wheel->MotorTorque = 0;
    Driving::SetBrakes(wheels, BrakeTorque);
    NavMeshAgent->SetStopped(true);
    drivableVehicle->SetRemoveOnInVisible(true);
}

void Autopilot::LetGo() {
    // A spawner's return handler shuts it down; one taken from the pool without a spawner is shut down here.
    PoolManager::Instance()->ReturnToPool(this);
    DeInit();
}

void Autopilot::ShowMarker(bool shown) {
    if (_navigationElement) _navigationElement->SetEnabled(shown);
}

void Autopilot::EachFrame() {
    RemoveWhenUnseen();
    if (isWorking) KeepNavigatorPlace();
}

void Autopilot::RemoveWhenUnseen() {
    const bool driverAway = driverGone || (instanceDriver && !instanceDriver->Object().IsActive());
    if (!drivableVehicle || !(DriverWasKilled || driverAway)) return;
    if (const auto optimizer = drivableVehicle->Optimizer(); optimizer && optimizer->IsVisible()) {
        deInitTime = RemovalDelay;
    } else if (deInitTime > 0) {
        deInitTime -= Time::Delta();
        if (deInitTime <= 0) RemoveWithVehicle();
    }
}

void Autopilot::RemoveWithVehicle() {
    const auto vehicle = drivableVehicle;
    const auto pool = PoolManager::Instance();
    pool->ReturnToPool(this);
    if (vehicle && !pool->ReturnToPool(vehicle)) vehicle->DeInit();
    DeInit();
}

void Autopilot::KeepNavigatorPlace() {
    NavMeshAgent->Object().SetLocalPosition(Vec3::Zero);
}

void Autopilot::SetDestination(Vec3 point, float timeOut) {
    if (Time::Now() - lastTimeSetDestination < timeOut) return;
    NavMeshAgent->SetDestination(point);
    lastTimeSetDestination = Time::Now();
}

void Autopilot::InitSensors() {
    if (sensors.empty()) return;
    const auto rig = drivableVehicle->VehicleSpecificPrefab;
    const float width = rig->MaxWidth;
    const auto place = [&](Sensor sensor, float boxWidth, float x) {
        BoxCollider& box = *sensors.at(sensor);
        box.SetSize({boxWidth, rig->MaxHeight, box.Size().z});
        box.Object().SetLocalPosition({x, rig->MaxHeight / 2, box.Object().LocalPosition().z});
    };
    const float side = (width / 2 + width / 4) / 2;
    const float outside = (width + sensors.at(Sensor::LeftBlocking)->Size().x) / 2;
    place(Sensor::Front, width / 2, 0);
    place(Sensor::Right, width / 4, side);
    place(Sensor::Left, width / 4, -side);
    place(Sensor::RightBlocking, sensors.at(Sensor::RightBlocking)->Size().x, outside);
    place(Sensor::LeftBlocking, sensors.at(Sensor::LeftBlocking)->Size().x, -outside);
    UpdateSensors();
}

void Autopilot::SlowUpdate() {
    UpdateSensors();
}

void Autopilot::UpdateSensors() {
    const float reach = std::min(std::abs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (const auto& [sensor, box] : sensors) {
        const auto kind = static_cast<std::size_t>(sensor);
        const float length = reach * SensorsExpanders.at(kind) + SensorsShift.at(kind);
        box->SetSize(box->Size().WithZ(length));
        box->SetCenter(box->Center().WithZ(length / 2));
    }
}

void Autopilot::OnSensorStay(Ref<Collider> other, Sensor sensor) {
    if (!rootBody) return;
    if (const auto body = other->Body()) {
        const float parting = Vec3::Dot(body->Velocity() - rootBody->Velocity(), rootBody->Object().Forward());
        if (parting > ClosingSpeed - Vec3::Distance(body->Position(), rootBody->Position())) return;
    }
    frontS |= sensor == Sensor::Front;
    rightS |= sensor == Sensor::Right;
    leftS |= sensor == Sensor::Left;
    rightBlockS |= sensor == Sensor::RightBlocking;
    leftBlockS |= sensor == Sensor::LeftBlocking;
}

void Autopilot::DropSensorsStatus() {
    frontS = rightS = leftS = rightBlockS = leftBlockS = false;
}

void Autopilot::EachStep() {
    if (!isWorking) return;
    if (drivableVehicle->DeepInWater()) {
        Drowning();
        return;
    }
    slowUpdateProc.ProceedOnFixedUpdate();
    speed = Driving::ForwardSpeed(rootBody);
    if (!isStacked && rootBody->Velocity().Length() * Driving::KmhPerMps < StackVelocity) {
        stackTimer += Time::Delta();
        isStacked = stackTimer > StackTimeToAction;
    }
    tactic == Tactic::Chase ? ChaseFixedUpdate() : WaypointTourFixedUpdate();
    if (drivableVehicle) drivableVehicle->ApplyStabilization(StabilizationForce * Time::StepLength());
    DropSensorsStatus();
}

void Autopilot::Drowning() {
    isWorking = false;
    rootBody->SetVelocity(Vec3::Zero);
    Driving::SetBrakes(wheels, BrakeTorque);
    NavMeshAgent->SetStopped(true);
    // Nobody drives a sunken car again, and its spawner's place would stay taken by it for good: it goes once it is
    // out of sight, as a car whose crew has got out does.
    drivableVehicle->SetRemoveOnInVisible(true);
}

float Autopilot::SteerTowards(Vec3 direction) const {
    const Vec3 local = rootBody->Object().DirectionToLocal(direction).Normalized();
    return local.z < 0 ? Math::Sign(local.x) : local.x;
}

void Autopilot::WaypointTourFixedUpdate() {
    if (waypoints.empty()) {
        isWorking = false;
        if (const auto arrived = onReachDestination) arrived();
        return;
    }
    if (Vec3::Distance(rootBody->Position(), waypoints.at(waypointIndex)) < CheckDistance) {
        waypointIndex = (waypointIndex + 1) % SizeOf(waypoints);
        SetDestination(waypoints.at(waypointIndex), 0);
    }
    float throttle = 0;
    float steer = SteerTowards(NavMeshAgent->DesiredVelocity());
    ProceedSensors(throttle, steer, cruiseVel);
    ProceedStack(throttle, steer);
    ThrottleFixedUpdate(throttle);
    SteeringFixedUpdate(steer);
}

void Autopilot::ChaseFixedUpdate() {
    const auto interactions = PlayerInteractionsManager::Instance();
    target = interactions->IsDrivingAVehicle() ? interactions->LastDrivableVehicle()->MainRigidbody()
                                               : Driving::Hero()->MainRigidbody();
    const float distance = (target->Position() - rootBody->Position()).Flat().Length();
    const float bearing = Vec3::Angle(rootBody->Object().Forward(), target->Position() - Object().Position());

    float throttle = 0;
    float steer = 0;
    // Beside or behind the car he counts as reached however far off he is, as where its way to him bends: it stops
    // there, and its crew goes the rest of the way on foot.
    const bool reached = bearing > PassedAngle || distance < MaxDistanceToDrop;
    if (reached && SpeedOf(*target) * Driving::KmhPerMps < MaxTargetVelocityToDrop) {
        steer = rootBody->Object().DirectionToLocal(target->Object().Forward()).x;
        ProceedSensors(throttle, steer, 0);
        if (speed < MaxSpeedToDrop && exitBlockTime <= 0) TryToDrop();
        if (!drivableVehicle) return;  // The drop has turned the car into a robot.
    } else {
        Pursue(distance, throttle, steer);
    }
    ThrottleFixedUpdate(DriverExit ? 0 : throttle);
    SteeringFixedUpdate(steer);
    if (exitBlockTime > 0) exitBlockTime -= Time::Delta();
    if (forceGetOutTime > 0) forceGetOutTime -= Time::Delta();
}

void Autopilot::Pursue(float distance, float& throttle, float& steer) {
    const Vec3 aim = target->Position() + target->Object().Forward() * TargetForwardShift;
    Vec3 direction = aim - rootBody->Position();
    float wish = direction.Flat().Length() < CheckChaseDistance ? 0 : cruiseVel;
    // Coming up on the car that he sits in where it stands, it slows in time to stop by it: at the full speed of the
    // chase it could not stop in the room that is left once he counts as reached, and ran into the back of it.
    const bool standingCar = PlayerInteractionsManager::Instance()->IsDrivingAVehicle() &&
                             SpeedOf(*target) * Driving::KmhPerMps < MaxTargetVelocityToDrop;
    if (standingCar && !KeepsItsCrew()) {
        const float room = std::max(distance - StopBehind, 0.0f);
        const float stoppable = std::sqrt(Math::Square(MaxSpeedToDrop) + 2 * ChaseBraking * room);
        wish = std::min(wish, stoppable * Driving::KmhPerMps);
    }
    if (distance > NavigatorToUseDistance) {
        SetDestination(aim, 1);
        direction = NavMeshAgent->DesiredVelocity();
    }
    steer = SteerTowards(direction);
    if (Vec3::Dot(direction, rootBody->Object().Forward()) < 0) wish *= TurningBackShare;
    ProceedSensors(throttle, steer, wish);
    ProceedStack(throttle, steer);
}

void Autopilot::TryToDrop() {
    exitBlockTime = ExitBlockedCheckFreq;
    Vec3 offset;
    if (drivableVehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, rootBody->Object(), offset, true)) {
        if (!std::exchange(gettingOut, true)) forceGetOutTime = BlockedDoorGrace;
        if (forceGetOutTime > 0) return;
    }
    const bool waterAhead = (NavMeshAgent->SampleAlongPath(WaterLookAhead).Hit.AreaMask & waterMask) != 0;
    if (waterAhead || drivableVehicle->DeepInWater() || drivableVehicle.Is<DrivableTank>()) return;
    DropPassangers(gettingOut && forceGetOutTime <= 0);
    if (drivableVehicle) drivableVehicle->AddObstacle();
}

void Autopilot::ProceedSensors(float& throttle, float& steer, float shouldBeSpeed) {
    throttle = 0;
    if (isStacked) return;
    const float kmh = speed * Driving::KmhPerMps;
    if (frontS) shouldBeSpeed = kmh * FrontSlowdown;
    if (rightBlockS) steer = Math::Clamp(steer, -1, 0);
    if (leftBlockS) steer = Math::Clamp(steer, 0, 1);
    if (leftS && !rightBlockS) {
        steer += SideSwerve;
    } else if (rightS && !leftBlockS) {
        steer -= SideSwerve;
    }
    throttle = Math::Clamp((shouldBeSpeed - kmh) / SpeedAccuracy, -1, 1);
    steer = Math::Clamp(steer, -1, 1);
}

/// Backs out against the wanted turn, then pulls forward the other way.
void Autopilot::ProceedStack(float& throttle, float& steer) {
    if (!isStacked) return;
    if (stackTimer > 0) {
        stackTimer -= Time::Delta();
    } else {
        isStacked = false;
        stackSteerSign = 0;
    }
    if (stackSteerSign == 0) stackSteerSign = steer >= 0 ? -1 : 1;
    throttle = stackTimer - std::trunc(stackTimer / 2) <= OneWayTime ? 1 : -1;
    steer = -throttle * stackSteerSign;
}

void Autopilot::ThrottleFixedUpdate(float throttle) {
    const float share = throttle * Time::Delta();
    // Pulling against the motion brakes it, harder than the engine drives; a stand counts as going forward.
    const float boost = Math::Sign(throttle) != Math::Sign(speed) ? OnBrakeForceMultiplier : 1;
    rootBody->AddRelativeForce(Vec3::Forward * share * PullForce * boost);
    for (const auto& wheel : wheels) wheel->MotorTorque = share * EngineTorque / SizeOf(wheels);
}

void Autopilot::SteeringFixedUpdate(float steer) {
    const float force = RotateForce * (drivableVehicle.Is<DrivableTank>() ? TankTurnFactor : 1);
    rootBody->AddRelativeTorque(Vec3::Up * Math::Sign(speed) * steer * force * Time::Delta());
    if (!steeringWheels) return;
    const float lock = 1 - std::abs(speed) * Driving::KmhPerMps / (drivableVehicle->MaxSpeed * SteerFadeSpeed);
    for (const auto& wheel : steeringWheels->Wheels) wheel->SteerAngle = steer * SteerMaxAngle * lock;
}

void Autopilot::DropPassangers(bool autoFindExitPoint) {
    LetDriverOut(autoFindExitPoint, false);
}

void Autopilot::LetDriverOut(bool autoFindExitPoint, bool isAirCrew) {
    ShowMarker(false);
    DriverExit = true;
    if (!rootBody) return;
    rootBody->SetVelocity(Vec3::Zero);
    if (const auto seated = rootBody->GetComponentInChildren<DummyDriver>(); seated && !instanceDriver) {
        isWorking = false;
        dummyDriver = seated;
        DriverWasKilled = seated->DriverDead;
        // A crew killed in its car frees the car's place at once, when it holds one.
        const bool holdsPlace = KrTrafficManager::Instance()->HoldsCopVehicleSlot(this) && !placePassedOn;
        if (DriverWasKilled && holdsPlace) {
            KrTrafficManager::Instance()->FreeCopVehicleSlot();
            placePassedOn = true;
        }
        const auto attackHero = [isAirCrew](Ref<BaseNPC> officer) {
            officer->ChangeController(BaseNPC::NPCControllerType::Smart);
            const auto brain = officer->CurrentController().As<SmartHumanoidController>();
            if (!brain) return;
            brain->AddPersonalTarget(GlobalVariables::Instance()->MainCharacter(), TargetInfo::ReasonTarget::Star);
            if (!isAirCrew) brain->InitBackToDummyLogic();
        };
        seated->InitOutOfVehicle(false, Driving::Hero(), isAirCrew && DriverWasKilled, attackHero, autoFindExitPoint);
        drivableVehicle->SetRemoveOnInVisible(true);
        drivableVehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
        instanceDriver = seated->InitedStatusNPC();
        if (instanceDriver) WatchDroppedDriver(holdsPlace);
    }
    for (const auto& wheel : wheels) wheel->MotorTorque = 0;
    Driving::SetBrakes(wheels, BrakeTorque);
    NavMeshAgent->SetStopped(true);
}

void Autopilot::WatchDroppedDriver(bool holdsPlace) {
    const auto pool = PoolManager::Instance();
    const auto officer = instanceDriver->GetComponent<HumanoidNPC>();
    officer->QuietControllerType = BaseNPC::NPCControllerType::Simple;
    if (const auto marker = officer->GetComponent<Markers::Marker>()) {
        marker->Settings = GlobalVariables::Instance()->policeIndicator;
        marker->SetEnabled(true);
        pool->AddBeforeReturnEvent(officer, [marker](Ref<SceneObject>) { marker->SetEnabled(false); });
    }
    instanceDriver->DiedEvent.Add(this, &Autopilot::DropedCopKillEvent);
    // An officer who gets out alive takes over the car's place, when it holds one.
    if (!DriverWasKilled && holdsPlace) {
        officer->SetFreeCopSlotOnDeinit(true);
        placePassedOn = true;
    }
    // Back in the pool, he may come out again as somebody else, who has nothing to do with this car: it forgets him,
    // and counts its driver as gone.
    pool->AddBeforeReturnEvent(officer, Guarded(this, [this, status = instanceDriver](Ref<SceneObject>) {
                                   if (instanceDriver != status) return;
                                   Autopilot::ChangeDropedCopKillEvent();
                                   instanceDriver = nullptr;
                                   driverGone = true;
                               }));
    pool->AddBeforeReturnEvent(drivableVehicle, [officer](Ref<SceneObject> car) {
        if (officer && officer->Object().IsUnder(car)) PoolManager::Instance()->ReturnToPool(officer);
    });
}

Ref<Character::CharacterController::HitEntity> Autopilot::SeatedDriver() const {
    const auto seated = rootBody ? rootBody->GetComponentInChildren<DummyDriver>() : nullptr;
    return seated ? seated->DriverStatus : nullptr;
}

void Autopilot::DropedCopKillEvent() {
    DriverWasKilled = true;
}

void Autopilot::ChangeDropedCopKillEvent() {
    if (instanceDriver) instanceDriver->DiedEvent.Remove(this, &Autopilot::DropedCopKillEvent);
}

}  // namespace Game::Vehicle
