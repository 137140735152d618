#include "game/city/traffic/TrafficDriver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Containers.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/camera/CameraManager.h"
#include "game/city/roads/RoadMap.h"
#include "game/city/roads/RoadMapPoint.h"
#include "game/city/sectors/SectorManager.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/audio/TypeOfSound.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/rigs/CarSpecific.h"
#include "game/vehicles/rigs/SteeringWheels.h"
#include "game/vehicles/rigs/VehicleSpecific.h"

namespace Game::Traffic {

using namespace Engine;
using GlobalComponent::SectorManager;
using Vehicle::DrivableVehicle;

namespace {

constexpr float KmhPerMps = 3.6f;
constexpr float RemovalCheckPeriod = 0.5f;  // Seconds.
constexpr float SettlingTime = 2;           // Seconds after spawning.
constexpr float LaneEndDistance = 3;        // Metres.
constexpr float TriggerOffset = 0.51f;      // Of the box's size; keeps it just off the road.
constexpr int MinCruisePercent = 20;
constexpr int MaxCruisePercent = 39;
constexpr float SteeringFadeSpeed = 1.2f;  // Times the top speed.

}  // namespace

void TrafficDriver::WhenAwake() {
    if (PseudoObstacleLayerNumber < 0) PseudoObstacleLayerNumber = Layers::ByName("TrafficPseudoObstacles");
    if (const auto box = GetComponent<BoxCollider>()) lookoutWidth = box->Size().x;
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, RemovalCheckPeriod);
}

void TrafficDriver::Init(Ref<RoadMap> map, Ref<RigidBody> rigidBody, Ref<SceneObject> initialPoint,
                         std::shared_ptr<RoadMapPoint> from, std::shared_ptr<RoadMapPoint> to, int startingLine) {
    m_Map = map;
    fromPoint = std::move(from);
    toPoint = std::move(to);
    line = startingLine;
    IsControlled = true;
    initPoint = fromPoint->Point;
    initTime = Time::SinceSceneLoad();
    stayTimeout = 0;
    roadBlocked = false;
    heldCars.clear();
    givingWayTo = givenWayBy = nullptr;
    couldNotBackFrom = nullptr;
    heldBackAt.reset();
    RootBody = rigidBody;
    InitialPoint = initialPoint;
    Object().SetPose(InitialPoint->Position(), InitialPoint->Rotation());

    trigger = GetComponent<BoxCollider>();
    trigger->SetCenter(trigger->Size().WithX(0) * TriggerOffset);
    TrafficManager::Instance()->CalcTargetPoint(m_Map, fromPoint, toPoint, line, startLine, target);
    TakeOverCar();
    // A car wider than the box would run its corners into what stands just beside the box.
    trigger->SetSize(trigger->Size().WithX(std::max(lookoutWidth, drivableVehicle->VehicleSpecificPrefab->MaxWidth)));
    StartRoutine(CalculateStartSpeed());
    SetWheelTorques(0, 0);
    StartEngineSound();
}

void TrafficDriver::TakeOverCar() {
    drivableVehicle = RootBody->GetComponent<DrivableVehicle>();
    steeringWheels = RootBody->GetComponentInChildren<Vehicle::SteeringWheels>(Inactive::Include);
    wheels = RootBody->GetComponentsInChildren<Engine::Wheel>(Inactive::Include);
    drivableVehicle->ConstraintsSetup(true);

    const Vehicle::VehicleSpecific& rig = *drivableVehicle->VehicleSpecificPrefab;
    pullForce = rig.PullForce;
    engineTorque = rig.EngineTorque;
    rotateForce = rig.RotateForce;
    brakeTorque = rig.BrakeTorque;
    steerMaxAngle = rig.SteerMaxAngle;
    cruiseVel =
        std::min(drivableVehicle->MaxSpeed * Random::Range(MinCruisePercent, MaxCruisePercent + 1) * 0.01f, SpeedLimit);
}

void TrafficDriver::StartEngineSound() {
    const auto rig = drivableVehicle->VehicleSpecificPrefab.As<Vehicle::CarSpecific>();
    if (!EngineAudioSource || !rig || rig->EngineSounds.empty()) return;
    EngineAudioSource->Clip = rig->EngineSounds.front();
    EngineAudioSource->Play();
}

void TrafficDriver::DeInit() {
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->Clip = nullptr;
    }
    // The car is let go of as control stops, so that it stands when the pool hands it out again instead of driving
    // off under the last torque on its wheels.
    SetWheelTorques(0, brakeTorque);
    IsControlled = false;
    RootBody = nullptr;
    InitialPoint = nullptr;
    heldCars.clear();
    givingWayTo = givenWayBy = nullptr;
    couldNotBackFrom = nullptr;
    heldBackAt.reset();
}

void TrafficDriver::DisableControll() {
    IsControlled = false;
    SetWheelTorques(0, brakeTorque);
}

void TrafficDriver::SetWheelTorques(float motor, float brake) {
    for (const auto& wheel : wheels) {
        if (!wheel) continue;
        wheel->MotorTorque = motor;
        wheel->BrakeTorque = brake;
    }
}

void TrafficDriver::DestroyVehicle() {
    TrafficManager::Instance()->TrafficVehicleOutOfRange(drivableVehicle, this);
}

Routine TrafficDriver::CalculateStartSpeed() {
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    calculateStartSpeed = true;
    const float end = Time::Now() + CalculateStartSpeedTime;
    Vec3 velocity = (target - startLine).Normalized() * (cruiseVel / KmhPerMps);
    // A driver that stopped driving, as for the hero who comes to take the car, no longer sends it off.
    while (RootBody && IsControlled && Time::Now() < end) {
        if (lastVehicle && lastVehicle->Object().Forward() == RootBody->Object().Forward()) {
            velocity = lastVehicle->MainRigidbody()->Velocity();
            break;
        }
        if (pseudoObsacleObject) {
            velocity = {};
            break;
        }
        co_await EndOfFrame();
    }
    if (RootBody && IsControlled) RootBody->SetVelocity(velocity);
    calculateStartSpeed = false;
}

void TrafficDriver::WhenTriggerStays(Ref<Collider> other) {
    if (!IsControlled) return;
    stayTimeout = StayTimeout;
    roadBlocked = true;
    const auto vehicle = other->GetComponentInParent<DrivableVehicle>();
    if (vehicle && vehicle != drivableVehicle) {
        const float lasts = Time::Now() + StayTimeout;
        const auto held = std::ranges::find(heldCars, vehicle, &std::pair<Ref<DrivableVehicle>, float>::first);
        if (held == heldCars.end()) {
            heldCars.emplace_back(vehicle, lasts);
        } else {
            held->second = lasts;
        }
    }
    if (!calculateStartSpeed) return;
    lastVehicle = vehicle;
    pseudoObsacleObject = other->Object().Layer() == PseudoObstacleLayerNumber ? &other->Object() : nullptr;
}

// The box reaches on from the nose only. A car that waits for this one with its nose against this one's flank, as
// round a junction, lies outside it; yet this one, steering back into its lane as it drives on, would sweep its side
// into that nose. It keeps that side off the standing car instead, steering a little away from it. The strip along its
// side stops short of its tail, so that one queued close behind it does not count.
float TrafficDriver::SideOfWhoWaitsBeside() const {
    static const LayerMask cars = LayerMask::Named({"BigDynamic"});
    const Vehicle::VehicleSpecific& rig = *drivableVehicle->VehicleSpecificPrefab;
    const SceneObject& nose = trigger->Object();
    const float length = rig.MaxLength - SideTailMargin;
    const Vec3 halfSize(SideClearance / 2, trigger->Size().y / 2, length / 2);
    // The side that it steers towards first, as that one sweeps outwards.
    const float first = steer < 0 ? -1 : 1;
    for (const float side : {first, -first}) {
        const Vec3 centre = nose.PointToWorld(
            trigger->Center().WithZ(-length / 2).WithX(side * (trigger->Size().x + SideClearance) / 2));
        for (const Ref<Collider>& body :
             Physics::OverlapBox(centre, halfSize, nose.Rotation(), cars, Triggers::Ignore)) {
            const auto vehicle = body->GetComponentInParent<DrivableVehicle>();
            if (!vehicle || vehicle == drivableVehicle) continue;
            const auto other = TrafficDriverOf(vehicle);
            if (other && other->IsHolding(drivableVehicle)) return side;
        }
    }
    return 0;
}

void TrafficDriver::EachFrame() {
    if (!IsControlled || !drivableVehicle || !drivableVehicle->OnGround) return;
    HonkWhenBlocked();
    ForgetOldObstacle();
    if (RootBody) FollowLane();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficDriver::HonkWhenBlocked() {
    klaxonTimeout = roadBlocked ? klaxonTimeout - Time::Delta() : KlaxonTimeoutMin;
    if (klaxonTimeout >= 0) return;
    klaxonTimeout = Random::Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
    if (const auto sounds = GlobalComponent::PointSoundManager::Instance()) {
        sounds->PlaySoundAtPoint(Object().Position(), GlobalComponent::TypeOfSound::Klaxon);
    }
}

bool TrafficDriver::IsHolding(const Ref<DrivableVehicle>& car) const {
    const float now = Time::Now();
    return std::ranges::any_of(heldCars, [&](const auto& held) { return held.first == car && held.second > now; });
}

void TrafficDriver::ForgetOldObstacle() {
    const float now = Time::Now();
    std::erase_if(heldCars, [&](const auto& held) { return !held.first || held.second <= now; });
    if (stayTimeout <= 0) {
        stayTimeout = 0;
        roadBlocked = false;
    } else {
        stayTimeout -= Time::Delta();
    }
}

void TrafficDriver::FollowLane() {
    const auto manager = TrafficManager::Instance();
    const SceneObject& car = RootBody->Object();
    if (Vec3::Distance(car.Position(), target) < LaneEndDistance) {
        manager->GetNextRoute(m_Map, fromPoint, toPoint, line);
        manager->CalcTargetPoint(m_Map, fromPoint, toPoint, line, startLine, target);
    }

    const Vec3 along = (target - startLine).Normalized();
    const Vec3 toTarget = target - car.Position();
    Vec3 direction = toTarget.Normalized();
    float alignment = Vec3::Dot(direction, car.Forward());
    if (Vec3::Cross(along, toTarget).Length() > manager->RoadLineSize * LineFollowAccuracy) {
        const Vec3 across = Vec3::Cross(along, Vec3::Up);
        direction = (direction + across * (ReturnToLineSpeed * Vec3::Dot(across, direction))).Normalized();
        alignment /= 2;
    }
    speed = car.DirectionToLocal(RootBody->Velocity()).z;
    KeepGivingWay();
    NoteWhoGivesWay();
    if (givingWayTo && stuckBacking < GiveWayStuckTime) {
        const bool heldUp = IsHeldUpBy(givingWayTo);
        if (heldUp || IsNearTheWayOf(givingWayTo)) {
            if (!IsAnythingBehind()) {
                BackAway();
                SteerTowards(car.Forward());
                return;
            }
            // Out of the other's box, something close behind only stops it: the other can already drive on, so it does
            // not count as kept from backing out of its way.
            if (heldUp) {
                stuckBacking += Time::Delta();
                heldBackAt = Pose{car.Position(), car.Rotation()};
            }
        }
    }
    DriveAt(std::max(std::abs(alignment), MinSpeedValue) * CalcCurrentCruiseVel());
    const float beside = SideOfWhoWaitsBeside();
    SteerTowards(beside == 0 ? direction : (car.Forward() - car.Right() * (beside * SteerOffSide)).Normalized());
}

// Two cars that each have the other in the box would wait for ever. The one that lies more across its lane, as one
// does when turning, gives way: it backs out of the other's box and waits until the other has driven clear of it.
// When it cannot back out, stopped or with something close behind it, the other gives way instead.
Ref<DrivableVehicle> TrafficDriver::CarToGiveWayTo() const {
    for (const auto& [vehicle, lasts] : heldCars) {
        const auto other = TrafficDriverOf(vehicle);
        if (!other || !IsHolding(vehicle) || !other->IsHolding(drivableVehicle)) continue;
        // One that gives way to this car already is left to it, unless it cannot back out: then this one tries.
        if (other->givingWayTo == drivableVehicle) {
            if (other->CannotBackOut()) return vehicle;
            continue;
        }
        const float mine = StrayFromLane(), theirs = other->StrayFromLane();
        if (mine != theirs ? mine > theirs : Object().InstanceId() > other->Object().InstanceId()) return vehicle;
    }
    return CarToGiveWayToInACircle();
}

// Three or more cars may each wait for the next, round in a circle, as where each has turned into the side of the
// next in a junction: none holds up one that holds it up in turn, and all would wait for ever. One of them backs out
// of the box of the car that waits for it, chosen as between two, among those that are not known to be unable to back
// out: that car goes first, and the others after it in turn.
Ref<DrivableVehicle> TrafficDriver::CarToGiveWayToInACircle() const {
    const auto circle = CircleOfWaiting();
    if (circle.empty()) return nullptr;
    // Each waits for the next and is waited for by the one before it.
    const auto waitedForBy = [&](std::size_t member) { return circle[(member + circle.size() - 1) % circle.size()]; };
    const TrafficDriver* giver = nullptr;
    for (std::size_t member = 0; member < circle.size(); ++member) {
        const TrafficDriver& driver = *circle[member];
        // One of them gives way already.
        if (driver.givingWayTo) return nullptr;
        if (driver.StillCannotBackFrom(waitedForBy(member)->drivableVehicle)) continue;
        const float its = driver.StrayFromLane(), best = giver ? giver->StrayFromLane() : 0;
        if (!giver || (its != best ? its > best : driver.Object().InstanceId() > giver->Object().InstanceId()))
            giver = &driver;
    }
    return giver == this ? waitedForBy(0)->drivableVehicle : nullptr;
}

std::vector<const TrafficDriver*> TrafficDriver::CircleOfWaiting() const {
    std::vector<const TrafficDriver*> circle{this};
    const std::function<bool()> extend = [&] {
        const TrafficDriver& last = *circle.back();
        for (const auto& [vehicle, lasts] : last.heldCars) {
            if (!last.IsHolding(vehicle)) continue;
            // Two that wait for each other are left to the rule for two.
            if (vehicle == drivableVehicle) {
                if (circle.size() >= 3) return true;
                continue;
            }
            const auto next = TrafficDriverOf(vehicle);
            if (circle.size() == LargestCircle || !next || std::ranges::find(circle, next.Get()) != circle.end())
                continue;
            circle.push_back(next.Get());
            if (extend()) return true;
            circle.pop_back();
        }
        return false;
    };
    if (!extend()) circle.clear();
    return circle;
}

bool TrafficDriver::IsHeldUpBy(const Ref<DrivableVehicle>& car) const {
    const auto other = TrafficDriverOf(car);
    return other && other->IsHolding(drivableVehicle);
}

bool TrafficDriver::WaitsRoundFor(const Ref<DrivableVehicle>& car) const {
    std::vector<const TrafficDriver*> chain{this};
    const std::function<bool(const Ref<DrivableVehicle>&)> leadsHere = [&](const Ref<DrivableVehicle>& waitedFor) {
        if (waitedFor == drivableVehicle) return true;
        const auto next = TrafficDriverOf(waitedFor);
        if (!next || chain.size() == LargestCircle || std::ranges::find(chain, next.Get()) != chain.end()) return false;
        chain.push_back(next.Get());
        bool found = next->givingWayTo && leadsHere(next->givingWayTo);
        for (const auto& [vehicle, lasts] : next->heldCars)
            found = found || (next->IsHolding(vehicle) && leadsHere(vehicle));
        chain.pop_back();
        return found;
    };
    return leadsHere(car);
}

bool TrafficDriver::IsNearTheWayOf(const Ref<DrivableVehicle>& car) const {
    static const LayerMask cars = LayerMask::Named({"BigDynamic"});
    const auto other = TrafficDriverOf(car);
    if (!other || !other->trigger) return false;
    // The box reaches on from the nose, where the driver sits; the other's own body, as it turns by, counts as well.
    const SceneObject& box = other->trigger->Object();
    const float setOff = std::min(other->cruiseVel, SettingOffPace) / KmhPerMps * CollideTriggerSpeedCoef;
    const float ahead = std::max(other->trigger->Size().z, setOff);
    const float behind = car->VehicleSpecificPrefab->MaxLength;
    const Vec3 centre = box.PointToWorld(other->trigger->Center().WithZ((ahead - behind) / 2));
    const Vec3 halfSize = Vec3(other->trigger->Size().x / 2 + GiveWayClearance, other->trigger->Size().y / 2,
                               (ahead + behind) / 2 + GiveWayClearance);
    return std::ranges::any_of(
        Physics::OverlapBox(centre, halfSize, box.Rotation(), cars, Triggers::Ignore),
        [&](const Ref<Collider>& body) { return body->GetComponentInParent<DrivableVehicle>() == drivableVehicle; });
}

void TrafficDriver::NoteWhoGivesWay() {
    for (const auto& [vehicle, lasts] : heldCars) {
        const auto other = TrafficDriverOf(vehicle);
        if (other && other->givingWayTo == drivableVehicle) givenWayBy = vehicle;
    }
    const auto giver = TrafficDriverOf(givenWayBy);
    if (!giver || giver->givingWayTo != drivableVehicle) givenWayBy = nullptr;
}

// The other may already have left the box, but backs on to stand clear of this car and of where its box will reach:
// setting off at once, this one might sweep into it as it turns by, faster than the other backs. Once on its way, it
// does not stop for it.
bool TrafficDriver::WaitsForWhoGivesWay() const {
    const auto giver = TrafficDriverOf(givenWayBy);
    return giver && giver->speed < -MinSpeedValue && std::abs(speed) < MinSpeedValue;
}

void TrafficDriver::KeepGivingWay() {
    if (!givingWayTo) {
        ForgetWhomItCouldNotBackFrom();
        givingWayTo = CarToGiveWayTo();
        if (givingWayTo) otherStoodAt = givingWayTo->Object().Position();
        // It does not try again to back out of the way of a car that it could not back out of the way of before, while
        // what kept it from backing is still there: it stands, so that the other backs out instead.
        const bool stillStuck = givingWayTo && StillCannotBackFrom(givingWayTo);
        stuckBacking = stillStuck ? GiveWayStuckTime : 0;
        // Where it stood goes with the car that it remembers, also while it drives on in front of that car; a fresh try
        // at backing out notes it afresh.
        if (givingWayTo && !stillStuck) heldBackAt.reset();
        return;
    }
    // A car that no driver of the traffic drives any more, as one whose driver was pulled out, killed or stopped, or
    // one that went back to the pool, goes nowhere: this one no longer waits for it, and only its box stops it.
    const auto other = TrafficDriverOf(givingWayTo);
    if (!other) {
        givingWayTo = couldNotBackFrom = nullptr;
        return;
    }
    // The other took the giving way over, as this one could not back out. This one remembers that it could not, so
    // that it does not back into whatever room it has crept forward into by then when the other cannot back out either
    // and hands the giving way back.
    if (other->givingWayTo == drivableVehicle && !other->CannotBackOut()) {
        couldNotBackFrom = std::exchange(givingWayTo, nullptr);
        return;
    }
    // One that cannot back out, and whose own way the other no longer blocks, would wait for ever for a car that it
    // holds up: it goes on instead, and its box stops it where the other still stands in its way.
    if (CannotBackOut() && !IsHolding(givingWayTo)) {
        couldNotBackFrom = std::exchange(givingWayTo, nullptr);
        return;
    }
    // Whoever stood close behind where it could not back out has gone: it tries again, as two that only stood for
    // want of room behind would otherwise stand for ever.
    if (CannotBackOut() && heldBackAt && !IsAnythingBehind(*heldBackAt, GoneLookout)) {
        stuckBacking = 0;
        heldBackAt.reset();
        couldNotBackFrom = nullptr;
        return;
    }
    // It has backed out of the way, but the other cannot drive clear of it, as it waits in turn, round a circle, for
    // one that waits for this one: the giving way is over, and the circle is left to the rule for circles, which
    // waits for none of them to give way while one of them does.
    if (!IsHeldUpBy(givingWayTo) && !CircleOfWaiting().empty()) {
        givingWayTo = couldNotBackFrom = nullptr;
        return;
    }
    // So too where the other waits for this one through cars that stand in its way or that it gives way to, as where
    // this one, backing, has come to hold up a third that holds up the other, or where each gives way to the next:
    // none of them would ever drive on. It remembers the car as one that it could not back out of the way of: should
    // the two meet nose to nose again as it sets off, it stands and the other backs, where it would otherwise back
    // and set off again, to and fro, for as long as the others still wait.
    if (!IsHeldUpBy(givingWayTo) && WaitsRoundFor(givingWayTo)) {
        couldNotBackFrom = std::exchange(givingWayTo, nullptr);
        heldBackAt.reset();
        return;
    }
    const float clearance =
        drivableVehicle->VehicleSpecificPrefab->MaxLength + givingWayTo->VehicleSpecificPrefab->MaxLength;
    // Far apart only as it backed out of the way, the other has not yet driven by.
    const bool drovePast =
        Vec3::Distance(givingWayTo->Object().Position(), otherStoodAt) > givingWayTo->VehicleSpecificPrefab->MaxLength;
    const bool clear = drovePast && !IsHeldUpBy(givingWayTo) &&
                       Vec3::Distance(givingWayTo->Object().Position(), RootBody->Position()) > clearance;
    if (clear) givingWayTo = couldNotBackFrom = nullptr;
}

bool TrafficDriver::StillCannotBackFrom(const Ref<DrivableVehicle>& car) const {
    // What stopped it without anyone behind it, as a wall or a kerb, stays where it is.
    return car == couldNotBackFrom && (!heldBackAt || IsAnythingBehind(*heldBackAt, GoneLookout));
}

void TrafficDriver::ForgetWhomItCouldNotBackFrom() {
    if (!couldNotBackFrom) return;
    // The pool may hand the same car out again, to meet this one anywhere later on.
    const auto other = TrafficDriverOf(couldNotBackFrom);
    const float clearance =
        drivableVehicle->VehicleSpecificPrefab->MaxLength + couldNotBackFrom->VehicleSpecificPrefab->MaxLength;
    const bool parted =
        !other || (!IsHolding(couldNotBackFrom) && !IsHeldUpBy(couldNotBackFrom) &&
                   Vec3::Distance(couldNotBackFrom->Object().Position(), RootBody->Position()) > clearance);
    if (!parted) return;
    couldNotBackFrom = nullptr;
    heldBackAt.reset();
}

Ref<TrafficDriver> TrafficDriver::TrafficDriverOf(const Ref<DrivableVehicle>& car) const {
    if (!car || !car->Object().IsActiveInScene()) return nullptr;
    const auto other = car->GetComponentInChildren<TrafficDriver>();
    return other && other.Get() != this && other->IsControlled && other->RootBody ? other : nullptr;
}

bool TrafficDriver::CannotBackOut() const {
    return givingWayTo && stuckBacking >= GiveWayStuckTime;
}

/// 0 when the car faces along its lane, up to 2 when it faces against it.
float TrafficDriver::StrayFromLane() const {
    return 1 - Vec3::Dot(RootBody->Object().Forward(), (target - startLine).Normalized());
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked || givingWayTo || WaitsForWhoGivesWay()) return 0;
    const bool isNearPoint =
        RootBody && toPoint && Vec3::Distance(RootBody->Position(), toPoint->Point) < SpeedLimitDistance;
    return (isNearPoint ? std::min(cruiseVel, toPoint->SpeedLimit) : cruiseVel) / KmhPerMps;
}

void TrafficDriver::DriveAt(float wantedSpeed) {
    const float delta = Time::Delta();
    const float throttle = std::abs(wantedSpeed - speed) > SpeedAccuracy ? Math::Sign(wantedSpeed - speed) : 0;
    const bool isBraking = throttle < 0 ? speed > 0 : speed < 0;

    accelerationImitation =
        CalcCurrentCruiseVel() == 0 ? 0 : Math::Lerp(accelerationImitation, 1, delta * AccelerationImitationRate);
    onBrakeForceMultiplier =
        isBraking ? Math::Lerp(onBrakeForceMultiplier, OnBrakeForceMultiplier, delta * OnBrakeForceRate) : 0;
    if (EngineAudioSource) {
        const float pitch = Math::Clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
        EngineAudioSource->Pitch = Math::Lerp(EngineAudioSource->Pitch, pitch, delta);
    }

    const float effort = isBraking ? onBrakeForceMultiplier : accelerationImitation;
    float force = throttle * pullForce * delta * effort;
    // The brake stops the car and does not throw it past rest, as it would at a slow speed from one step to the next,
    // to and fro for as long as it stands. The physics takes the force of each frame since its last step in one step.
    if (isBraking) {
        const float step = Time::StepLength();
        const float stopping = RootBody->Mass() * std::abs(speed) / (step * std::max(1.0f, step / delta));
        force = std::clamp(force, -stopping, stopping);
    }
    RootBody->AddRelativeForce(Vec3::Forward * force);
    for (const auto& wheel : wheels)
        wheel->MotorTorque = accelerationImitation * delta * throttle * engineTorque / SizeOf(wheels);
}

// Someone or something that moves stands close behind: the car does not back into it, and stands instead.
bool TrafficDriver::IsAnythingBehind() const {
    const SceneObject& car = RootBody->Object();
    return IsAnythingBehind({car.Position(), car.Rotation()}, BackingLookout);
}

bool TrafficDriver::IsAnythingBehind(const Pose& stood, float reach) const {
    static const LayerMask bodies = LayerMask::Named({"Character", "SmallDynamic", "BigDynamic"});
    const Vehicle::VehicleSpecific& rig = *drivableVehicle->VehicleSpecificPrefab;
    const Vec3 forward = stood.Rotation * Vec3::Forward, up = stood.Rotation * Vec3::Up;
    const Vec3 centre = stood.Position - forward * (rig.MaxLength / 2 + reach / 2) + up * 0.5f;
    const Vec3 halfSize(rig.MaxWidth / 2, 0.7f, reach / 2);
    return std::ranges::any_of(
        Physics::OverlapBox(centre, halfSize, stood.Rotation, bodies, Triggers::Ignore),
        [&](const Ref<Collider>& body) { return body->GetComponentInParent<DrivableVehicle>() != drivableVehicle; });
}

void TrafficDriver::BackAway() {
    // Something behind it stops it.
    stuckBacking = std::abs(speed) < MinSpeedValue ? stuckBacking + Time::Delta() : 0;
    const float throttle = speed > -GiveWaySpeed ? -1 : 0;
    accelerationImitation = 0;
    onBrakeForceMultiplier = 0;
    RootBody->AddRelativeForce(Vec3::Forward * (throttle * pullForce * Time::Delta()));
    for (const auto& wheel : wheels) wheel->MotorTorque = Time::Delta() * throttle * engineTorque / SizeOf(wheels);
}

void TrafficDriver::SteerTowards(Vec3 direction) {
    const float delta = Time::Delta();
    steer = RootBody->Object().DirectionToLocal(direction).Normalized().x;
    RootBody->AddRelativeTorque(Vec3::Up * (Math::Sign(speed) * steer * rotateForce * delta));
    if (steeringWheels) {
        const float fade = 1 - std::abs(speed) / (SteeringFadeSpeed * drivableVehicle->MaxSpeed / KmhPerMps);
        const float angle = steer * steerMaxAngle * fade;
        drivableVehicle->SteerStabilization(angle);
        for (const auto& wheel : steeringWheels->Wheels) wheel->SteerAngle = angle;
    }
    drivableVehicle->ApplyStabilization(delta * StabilizationForce);
}

void TrafficDriver::SlowUpdate() {
    const float lookAhead = std::max(std::abs(speed) * CollideTriggerSpeedCoef, MinTriggerSize);
    trigger->SetSize(trigger->Size().WithZ(lookAhead));
    trigger->SetCenter(trigger->Center().WithZ(lookAhead / 2));
    if (RootBody && IsLeftBehind()) DestroyVehicle();
}

bool TrafficDriver::IsLeftBehind() const {
    const auto sectors = SectorManager::Instance();
    if (sectors->IsInActiveSector(RootBody->Position())) return false;
    if (Time::SinceSceneLoad() - initTime <= SettlingTime && sectors->IsInActiveSector(initPoint)) return false;
    return !Character::CameraManager::Instance()->IsInCameraFrustrum(RootBody->Position());
}

}  // namespace Game::Traffic
