/*
 * Plans a path with Navigation::FindPath, keeps it, and moves the object along it each frame.
 * SetDestination, SetPath and replanning end in Adopt, which resets the progress along the path.
 * Queries that depend on that progress first go through CatchUp, which moves nextCorner on and may
 * replace or empty the path; code that uses either must therefore look at them after that call.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/detail/NavWorld.h"

namespace Engine {

using Detail::NavWorld;

namespace {

// All in metres.
constexpr float SameGoal = 0.1f;
constexpr float CornerReach = 0.15f;
constexpr float RecheckDistance = 0.2f;
constexpr float ReplanDistance = 1;
constexpr float ArrivalSlack = 0.01f;  // Walked beyond the stopping distance, so that rounding cannot deny an arrival.

float FlatDistance(Vec3 one, Vec3 other) {
    return (one - other).Flat().Length();
}

}  // namespace

NavFilter NavAgent::Filter() const {
    NavFilter filter = costs;
    filter.AgentType = AgentType;
    filter.AreaMask = AreaMask;
    return filter;
}

bool NavAgent::IsOnMesh() const {
    return IsActiveAndEnabled() && Navigation::NearestPoint(Object().Position(), NavWorld::SnapRadius, Filter());
}

bool NavAgent::CalculatePath(Vec3 point, NavPath& result) const {
    return Navigation::FindPath(Object().Position(), point, result, Filter());
}

bool NavAgent::SetDestination(Vec3 point) {
    // The distance is measured from the goal last planned for, so small moves add up: a target
    // that drifts 0.04 m per call is ignored at 0.04 and 0.08 and planned for at 0.12. An
    // incomplete path is planned again on each call.
    if (HasPath() && path.Complete && Vec3::Distance(point, goal) < SameGoal) return true;
    CalculatePath(point, path);
    Adopt(point);
    return HasPath();
}

Vec3 NavAgent::Destination() const {
    return HasPath() ? path.Corners.back() : Object().Position();
}

void NavAgent::SetPath(const NavPath& newPath) {
    path = newPath;
    // Must follow the assignment, since Destination() reads the end of the new path. A later
    // replan therefore aims at that end.
    Adopt(Destination());
    stopped = false;
}

void NavAgent::ResetPath() {
    path.Corners.clear();
}

void NavAgent::Adopt(Vec3 newGoal) {
    goal = newGoal;
    // Corner 0 is where the path starts, so the walk heads for corner 1 unless there is no other.
    nextCorner = path.Corners.size() > 1 ? 1 : 0;
    plannedAt = checkedAt = Object().Position();
    meshRevision = NavWorld::Get().Revision();
}

/// Finds the agent's place on its path again, for something else may have moved it or changed the mesh.
void NavAgent::CatchUp() {
    if (!HasPath()) return;
    const Vec3 position = Object().Position();
    // The last corner is never passed, which keeps nextCorner a valid index while there is a path.
    const auto hasCornerAfterNext = [&] { return nextCorner + 1 < path.Corners.size(); };
    while (hasCornerAfterNext() && FlatDistance(position, path.Corners[nextCorner]) < CornerReach) ++nextCorner;

    NavWorld& world = NavWorld::Get();
    // Stores the present revision while comparing the former one, so that a change is noticed
    // once.
    const bool meshChanged = std::exchange(meshRevision, world.Revision()) != world.Revision();
    if (!meshChanged && FlatDistance(position, checkedAt) < RecheckDistance) return;
    checkedAt = position;

    const NavFilter filter = Filter();
    const auto place = world.Nearest(position, NavWorld::SnapRadius, filter);
    if (!place) return;
    const auto sees = [&](size_t corner) { return place->Mesh->IsClear(place->Spot, path.Corners[corner], filter); };
    while (hasCornerAfterNext() && sees(nextCorner + 1)) ++nextCorner;

    const bool mayReplan = meshChanged || FlatDistance(position, plannedAt) > ReplanDistance;
    // An incomplete path is replanned after any mesh change, as the goal may have come within
    // reach. Otherwise the next corner must be out of sight too, and without a mesh change the
    // agent must be over a metre from where it last planned, which keeps it from replanning at
    // every check.
    if ((meshChanged && !path.Complete) || (mayReplan && !sees(nextCorner))) {
        CalculatePath(goal, path);
        Adopt(goal);
    }
}

Vec3 NavAgent::SteeringTarget() {
    CatchUp();
    return HasPath() ? path.Corners[nextCorner] : Object().Position();
}

float NavAgent::RemainingDistance() {
    // SteeringTarget() comes first because it settles nextCorner and the path for the loop below.
    float distance = FlatDistance(Object().Position(), SteeringTarget());
    for (size_t i = nextCorner + 1; i < path.Corners.size(); ++i) {
        distance += FlatDistance(path.Corners[i - 1], path.Corners[i]);
    }
    return distance;
}

Vec3 NavAgent::DesiredVelocity() {
    if (stopped || RemainingDistance() <= std::max(StoppingDistance, ArrivalSlack)) return {};
    return (SteeringTarget() - Object().Position()).Flat().Normalized() * Speed;
}

NavAgent::PathSample NavAgent::SampleAlongPath(float distance) {
    CatchUp();
    Vec3 point = Object().Position();
    // With legs of 3 and 4 m, a distance of 5 leaves 2 after the first and -2 after the second, so
    // the path did not end early. With legs of 3 and 1 m, 1 is left over and it did.
    for (size_t i = nextCorner; i < path.Corners.size() && distance > 0; ++i) {
        const float leg = Vec3::Distance(point, path.Corners[i]);
        point = Vec3::MoveTowards(point, path.Corners[i], distance);
        distance -= leg;
    }
    return {Navigation::NearestPoint(point, NavWorld::SnapRadius, Filter()).value_or(NavHit{point}), distance > 0};
}

void NavAgent::WhenDisabled() {
    ResetPath();
}

void NavAgent::EachFrame() {
    if (!MovesObject || stopped || Speed <= 0 || !HasPath()) return;
    const float left = RemainingDistance() - StoppingDistance;
    // RemainingDistance() may have dropped the path, hence the second check. With a
    // StoppingDistance of 2 and 2.03 m to go, the step is at most 0.04 m and ends at 1.99, so the
    // next frame stands still.
    if (HasPath() && left > 0) Walk(std::min(Speed * Time::Delta(), left + ArrivalSlack));
}

void NavAgent::Walk(float distance) {
    SceneObject& object = Object();
    const Vec3 start = object.Position();
    Vec3 position = start;
    // Carries what is left of the step past each corner: 1 m with a corner 0.4 m ahead goes 0.6 m
    // into the next leg. Needs a path. The division is reached only when the leg is longer than a
    // positive distance, so never with a zero leg.
    for (;; ++nextCorner) {
        const Vec3 corner = path.Corners[nextCorner];
        const float leg = FlatDistance(position, corner);
        position = leg > distance ? Vec3::Lerp(position, corner, distance / leg) : corner;
        distance -= leg;
        if (distance <= 0 || nextCorner + 1 == path.Corners.size()) break;
    }

    const Vec3 heading = (position - start).Flat();
    const bool turns = TurnSpeed > 0 && heading != Vec3::Zero;
    object.SetPose(position, turns ? Quat::RotateTowards(object.Rotation(), Quat::FromYaw(heading.Yaw()),
                                                         TurnSpeed * Time::Delta())
                                   : object.Rotation());
}

}  // namespace Engine
