/*
 * Moves a player-tagged object that enters the trigger to a road outside it. It walks at random
 * from the intruder's position, probes the ground at each stop, and ends at the first road hit
 * whose drop point lies outside the collider. If no stop qualifies, the last ground hit serves,
 * and without a hit the intruder stays put.
 */
#include "game/city/props/DontGoTrowBuilding.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayHit.h"

using namespace Engine;

namespace {

constexpr int RoadLayer = 8;
constexpr int MostSteps = 131;
// In metres.
constexpr int ShortestStep = 5;
constexpr int LongestStep = 9;
constexpr float ProbeHeight = 10;
constexpr float DropHeight = 1;

}  // namespace

void DontGoTrowBuilding::WhenTriggerEnters(Ref<Collider> other) {
    SceneObject& intruder = other->Object();
    if (intruder.Tag() != "Player") return;

    Vec3 point = intruder.Position();
    std::optional<RayHit> ground;
    for (int step = 0; step < MostSteps; ++step) {
        const float length = static_cast<float>(Random::Range(ShortestStep, LongestStep + 1));
        point += Quat::FromYaw(Random::Range(0.0f, 360.0f)) * Vec3::Forward * length;
        // Steps turn by yaw only, so point keeps the intruder's height and each ray starts 10 m
        // above it.
        const auto hit = Physics::Raycast({point + Vec3::Up * ProbeHeight, Vec3::Down});
        if (!hit) continue;
        ground = hit;
        // A ray that starts inside a building passes through it and finds the road underneath.
        if (hit->Object->Layer() == RoadLayer && !IsInside(hit->Point + Vec3::Up * DropHeight)) break;
    }
    if (ground) intruder.SetPosition(ground->Point + Vec3::Up * DropHeight);
}

bool DontGoTrowBuilding::IsInside(Vec3 point) const {
    return GetComponent<Collider>()->ClosestPoint(point) == point;
}
