/*
 * Drives a car along its lane one physics step at a time. `EachStep` first moves the target on,
 * then watches the road, and only then steers and sets the speed, so both act on fresh results.
 * The road watch reaches the speed through `action`: `Forward` alone asks for cruising, and
 * anything else brakes to a halt. Targets live in the system's waypoint manager under the car's
 * `listIndex`.
 */
#include "packages/traffic/TrafficCar.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "packages/traffic/RendererVisibility.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/VehicleLights.h"
#include "packages/traffic/WaypointManager.h"

namespace Waypoints {

using namespace Engine;

namespace {

constexpr float KmhPerMetrePerSecond = 3.6f;
constexpr float WaypointReach = 4;    // Metres.
constexpr float FollowingGap = 2.5f;  // Metres left to whatever the car stops behind.
constexpr float LookHeight = 0.8f;    // Metres.
constexpr float TightestTurn = 4;     // Metres of radius.
constexpr float CornerSpeedShare = 0.3f;
constexpr float WheelRadius = 0.35f;  // Metres.

}  // namespace

bool TrafficCar::IsVisible() const {
    // A mark set by hand overrides what the renderer reports.
    if (markedVisible) return *markedVisible;
    return Visibility && Visibility->IsVisible();
}

// Lets go of the collider and frees the car at once, without waiting for the next look at the
// road. A `StopNow` stays in force.
void TrafficCar::ColliderRemoved(Ref<Collider> collider) {
    if (obstacle != collider) return;
    obstacle = nullptr;
    if (action == DriveAction::StopInDistance) action = DriveAction::Forward;
}

Vec3 TrafficCar::GetVelocity() const {
    return body ? body->Velocity() : Vec3::Zero;
}

float TrafficCar::GetCurrentSpeed() const {
    return GetVelocity().Length() * KmhPerMetrePerSecond;
}

void TrafficCar::WhenAwake() {
    body = GetComponent<RigidBody>();
}

void TrafficCar::EachStep() {
    if (!driven || !body || !system) return;
    // Speed along the car's nose, so it is negative when rolling backwards.
    const float speed = Vec3::Dot(body->Velocity(), Object().Forward());
    const bool hasWay = AdvanceTarget();
    // Watching the road overwrites `action`, and would otherwise lift a `StopNow` within one step.
    if (action != DriveAction::StopNow) WatchRoad(speed);

    float wanted = 0;
    if (hasWay) {
        const Vec3 target = system->CarWaypoints()->TargetPosition(listIndex);
        const float straightness = Vec3::Dot((target - body->Position()).Flat().Normalized(), Object().Forward());
        // Squares the straightness but keeps its sign, so a target behind does not pass for one
        // ahead. At 60 degrees off, 0.5 becomes 0.25 and the share 0.3 + 0.7 * 0.25 = 0.475.
        const float share = Math::Lerp(CornerSpeedShare, 1, straightness * std::abs(straightness));
        if (action == DriveAction::Forward) wanted = CruiseSpeed / KmhPerMetrePerSecond * share;
        Steer(target, speed);
    }
    ChangeSpeed(speed, wanted);
}

/// Takes the next waypoint once the present one is near. False at the end of the lane.
bool TrafficCar::AdvanceTarget() {
    WaypointManager& waypoints = *system->CarWaypoints();
    if (waypoints.TargetOf(listIndex) == NoWaypoint) return false;
    if ((waypoints.TargetPosition(listIndex) - body->Position()).Flat().Length() > WaypointReach) return true;
    // At the end of the lane the old target stays and the answer is false, so the wanted speed
    // remains 0. The question is put again each step, and the car drives on if a next waypoint
    // turns up.
    const int next = waypoints.NextOnLane(listIndex, Kind);
    if (next != NoWaypoint) waypoints.SetTarget(listIndex, next);
    return next != NoWaypoint;
}

void TrafficCar::WatchRoad(float speed) {
    // Braking distance, plus the gap, plus the half of the car that lies ahead of its centre. At
    // 10 m/s, with `Braking` 5 and `Length` 4, that is 10 + 2.5 + 2 = 14.5 metres.
    const float stoppingDistance = Math::Square(speed) / (2 * Braking) + FollowingGap + Length / 2;
    const Ray ahead(body->Position() + Vec3::Up * LookHeight, Object().Forward());
    const LayerMask layers = system->TrafficLayers | system->PlayerLayers;

    obstacle = nullptr;
    std::array<RayHit, 4> hits;
    const int count = Physics::SphereCastInto(hits, ahead, Width / 2, stoppingDistance, layers, Triggers::Ignore);
    for (int i = 0; i < count && !obstacle; ++i) {
        // The cast starts inside the car and may hit its own parts. Any other hit will do, as
        // every obstacle leads to the same action.
        if (!hits[i].Object->IsUnder(Object())) obstacle = hits[i].Collider;
    }
    action = obstacle ? DriveAction::StopInDistance : DriveAction::Forward;
}

/// Turns along the circle that leads through the target.
void TrafficCar::Steer(Vec3 target, float speed) {
    const Vec3 offset = Object().DirectionToLocal(target - body->Position()).Flat();
    // A target 3 to the right and 9 ahead gives 6 / 90, a circle of radius 15. One beside or
    // behind gets the full lock on its side, which the clamp below holds to `TightestTurn`; this
    // branch also avoids dividing by zero on top of the target.
    const float curvature = offset.z > 0 ? 2 * offset.x / offset.SqrLength() : Math::Sign(offset.x);
    // Scaled by speed, so a standing car does not spin on the spot.
    const float turnRate = speed * Math::Clamp(curvature, -1 / TightestTurn, 1 / TightestTurn);
    body->SetAngularVelocity(body->AngularVelocity().WithY(turnRate));
}

void TrafficCar::ChangeSpeed(float speed, float wanted) {
    // A wanted speed of 0 counts as braking even when the car rolls backwards and its speed has to
    // rise.
    const bool braking = wanted < speed || wanted == 0;
    const float next = Math::MoveTowards(speed, wanted, (braking ? Braking : Acceleration) * Time::Delta());
    // Sideways slip is dropped, but the vertical part is kept so that falling and slopes still act
    // on the body.
    body->SetVelocity((Object().Forward() * next).WithY(body->Velocity().y));

    for (const Ref<SceneObject>& wheel : WheelGraphics) {
        // Rolling without slip: 7 m/s over a radius of 0.35 is 20 radians per second.
        if (wheel) wheel->Rotate(Vec3::Right, next / WheelRadius * Math::RadToDeg * Time::Delta());
    }
    if (Lights) {
        // Lit while the car is stopping or held, but not when it merely slows for a bend.
        Lights->SetBraking(wanted == 0);
        Lights->UpdateLights();
    }
}

}  // namespace Waypoints
