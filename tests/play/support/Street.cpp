/*
 * Finds and shoots people on the street, and measures how cars stand to the road, to the lights
 * and to each other. The measuring between cars is done on the ground plane, with world x and z as
 * the two coordinates of a `Vec2`, so height plays no part in it. `ShootAPedestrian` picks its
 * victim from `Walkers` and learns of the death from `MoneyNearHero`.
 */
#include "play/support/Street.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/city/CityPlan.h"
#include "engine/core/Scene.h"
#include "engine/math/Vec2.h"
#include "engine/physics/BoxCollider.h"
#include "game/city/roads/TrafficLight.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/factions/Faction.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "play/support/Steps.h"

namespace Testing {

using namespace Engine;
using Game::Enemy::BaseNPC;
using Tools::HeroPilot;

namespace {

Vec3 PlaceOf(const Component& component) {
    return component.Object().Position();
}

using Outline = std::array<Vec2, 4>;

/// The corners of its hull on the ground, in turn round it.
Outline OutlineOf(const Game::Vehicle::DrivableVehicle& vehicle) {
    // The vehicle must have a `VehicleStatus` whose main collider is a box.
    const auto hull = vehicle.GetComponentInChildren<Game::Vehicle::VehicleStatus>()->MainCollider.As<BoxCollider>();
    const Vec3 half = hull->Size() / 2;
    Outline corners;
    // The signs go round the rectangle, so that neighbours in the array share an edge, as
    // `IsInside` and `GapBetween` expect.
    const Vec2 turn[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Vec3 at =
            hull->Object().PointToWorld(hull->Center() + Vec3(half.x * turn[corner].x, 0, half.z * turn[corner].y));
        corners[corner] = {at.x, at.z};
    }
    return corners;
}

float DistanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The clamp keeps the nearest point on the edge itself. For an edge from (0, 0) to (4, 0) and
    // the point (7, 4), 28 / 16 is cut to 1, so the distance is 5, measured to the end. The two
    // ends must differ, or this divides by zero.
    const float t = Math::Clamp01(Vec2::Dot(point - from, along) / along.SqrLength());
    return Vec2::Distance(point, from + along * t);
}

bool Cross(Vec2 from, Vec2 to, Vec2 otherFrom, Vec2 otherTo) {
    const auto side = [](Vec2 a, Vec2 b, Vec2 point) { return Vec2::Cross(b - a, point - a) > 0; };
    // Two edges cross when each has its ends on opposite sides of the other. Edges that only touch
    // may not count, but `GapBetween` then still finds a distance of 0.
    return side(from, to, otherFrom) != side(from, to, otherTo) &&
           side(otherFrom, otherTo, from) != side(otherFrom, otherTo, to);
}

bool IsInside(Vec2 point, const Outline& outline) {
    int turns = 0;
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        const Vec2 from = outline[corner], to = outline[(corner + 1) % outline.size()];
        turns += Vec2::Cross(to - from, point - from) > 0 ? 1 : -1;
    }
    // Inside a convex outline, the point is on the same side of all four edges, which sums to 4 or
    // -4 depending on which way the corners run. One edge that disagrees leaves 2.
    return std::abs(turns) == static_cast<int>(outline.size());
}

}  // namespace

std::vector<Ref<BaseNPC>> Walkers() {
    auto people = FindAllInScenes<BaseNPC>();
    std::erase_if(people, [](const Ref<BaseNPC>& person) {
        return person->CurrentControllerType() != BaseNPC::NPCControllerType::Pedestrian;
    });
    return people;
}

Ref<Game::PickUps::MoneyPickup> MoneyNearHero() {
    for (const auto& money : FindAllInScenes<Game::PickUps::MoneyPickup>()) {
        // The first found within 12 m, not the nearest.
        if (Vec3::Distance(PlaceOf(*money), HeroPilot::Position()) < 12) return money;
    }
    return nullptr;
}

bool ShootAPedestrian(HeroPilot& hero) {
    Ref<BaseNPC> victim;
    const Vec3 here = HeroPilot::Position();
    for (const Ref<BaseNPC>& person : Walkers()) {
        const bool isNearer =
            !victim || Vec3::Distance(PlaceOf(*person), here) < Vec3::Distance(PlaceOf(*victim), here);
        if (isNearer && person->StatusNpc->Faction == Game::Factions::Faction::Civilian) victim = person;
    }
    // From here on, any money within 12 m of the hero counts as the sign of the death, so none
    // should lie there beforehand.
    if (!victim) return false;
    // The body itself is back on another street at once, so the money tells of the death.
    for (int shots = 0; shots < 60 && !MoneyNearHero(); ++shots) {
        // Behind him, or else round him where a house's corner or a car stands between them.
        const float distance = Vec3::Distance(PlaceOf(*victim), HeroPilot::Position());
        // Checked before each shot, because the victim may have moved. The new spot is 4 m off,
        // inside the range of 3 to 9 m, so the hero is not moved again without need.
        if (distance > 9 || distance < 3 || IsCovered(HeroPilot::Position(), PlaceOf(*victim))) {
            const auto clear = ClearShotAt(victim->Object(), -victim->Object().Forward(), 4);
            const Vec3 spot = clear ? *clear : victim->Object().PointToWorld({0, 0, -4});
            hero.Place(spot, Quat::LookRotation((PlaceOf(*victim) - spot).Flat()).Euler().y);
        }
        hero.AimAt(PlaceOf(*victim) + Vec3::Up * 1.1f, 1.5f);
        hero.Use(HeroPilot::Control::Fire, 0.15f);
    }
    return static_cast<bool>(MoneyNearHero());
}

std::optional<float> OffsetFromCentreLine(Vec3 position, Vec3 heading) {
    using namespace Content;
    // `remainder` gives the signed distance to the nearest road line, not the last one passed:
    // with a pitch of 100, 130 m along gives 30 and 170 m gives -30.
    const auto offset = [](float along, float firstRoad) { return std::remainder(along - firstRoad, CityPlan::Pitch); };
    const Vec3 fromJunction{offset(position.x, CityPlan::RoadX(0)), 0, offset(position.z, CityPlan::RoadZ(0))};
    // Near a junction two centre lines compete, so there is no answer.
    if (fromJunction.Length() < 25) return std::nullopt;
    // The smaller offset is the distance from the road's own line, the larger only how far along
    // it the car is. With x 3 and z 40 the road runs along z, so z is dropped.
    const Vec3 fromLine =
        std::abs(fromJunction.x) < std::abs(fromJunction.z) ? fromJunction.WithZ(0) : fromJunction.WithX(0);
    // The cross product points to the right of the heading, so the result is positive right of the
    // line: 3 m east of it is 3 heading north and -3 heading south. The heading must be level and
    // of unit length for this to be in metres.
    return Vec3::Dot(fromLine, Vec3::Cross(Vec3::Up, heading));
}

bool WaitsAtRed(Game::Vehicle::DrivableVehicle& car) {
    using Game::Traffic::TrafficLight;
    return std::abs(car.Speed()) < 1 &&
           std::ranges::any_of(FindAllInScenes<TrafficLight>(), [&](const Ref<TrafficLight>& light) {
               // In the light's own axes, the waiting cars stand in a strip 5 m wide, from 11 to
               // 30 m on its negative z side. A car at (2.5, -20) counts, one at (-2.5, -20) does
               // not.
               const Vec3 local = light->Object().PointToLocal(PlaceOf(car));
               return light->CurrentColor() == TrafficLight::TrafficLightColor::Red && local.x > 0 && local.x < 5 &&
                      local.z < -11 && local.z > -30;
           });
}

float GapBetween(const Game::Vehicle::DrivableVehicle& one, const Game::Vehicle::DrivableVehicle& other) {
    const Outline outlines[] = {OutlineOf(one), OutlineOf(other)};
    const auto edge = [](const Outline& outline, std::size_t index) {
        return std::pair(outline[index], outline[(index + 1) % outline.size()]);
    };
    // Crossing edges are looked for first, since two cars can overlap like a plus sign with no
    // corner of either inside the other.
    for (std::size_t mine = 0; mine < 4; ++mine) {
        for (std::size_t theirs = 0; theirs < 4; ++theirs) {
            const auto [from, to] = edge(outlines[0], mine);
            const auto [otherFrom, otherTo] = edge(outlines[1], theirs);
            if (Cross(from, to, otherFrom, otherTo)) return 0;
        }
    }
    float gap = Math::Infinity;
    // Between outlines that do not cross, the shortest distance starts at a corner of one of them.
    // It can be either, so both take a turn.
    for (int side = 0; side < 2; ++side) {
        const Outline &corners = outlines[side], &edges = outlines[1 - side];
        for (const Vec2 corner : corners) {
            // Catches one outline lying wholly within the other, where no edges cross.
            if (IsInside(corner, edges)) return 0;
            for (std::size_t index = 0; index < edges.size(); ++index) {
                const auto [from, to] = edge(edges, index);
                gap = std::min(gap, DistanceToEdge(corner, from, to));
            }
        }
    }
    return gap;
}

}  // namespace Testing
