/*
 * Works out where lanes run between road points and which way traffic goes next. MeasureLane is
 * the centre: it joins the spacer, the shift to the side and the pull-back at crossroads into one
 * pair of ends, and both CalcTarget methods and FindFreeLane rest on it. Route choice and
 * nearest-point searches read the same road graphs. Apart from AddPoints, which fills sector
 * buckets, the methods leave the manager's state unchanged.
 */
#include "game/city/traffic/TrafficManager.h"

#include <algorithm>
#include <utility>

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "game/city/roads/RoadMap.h"
#include "game/city/roads/RoadMapLink.h"
#include "game/city/sectors/SectorManager.h"

namespace Game::Traffic {

using namespace Engine;
using GlobalComponent::SectorManager;

namespace {

using MapPoint = TrafficManager::MapPoint;

// Squared lengths sort the same way as lengths and need no root. On a tie the earlier point wins,
// and an empty list gives null.
MapPoint Closest(const std::vector<MapPoint>& points, Vec3 position) {
    const auto found = std::ranges::min_element(
        points, {}, [&](const MapPoint& point) { return (point->Point - position).SqrLength(); });
    return found == points.end() ? nullptr : *found;
}

// Looks only at the links stored on from; empty when none of them leads to to.
std::optional<float> SpacerWidth(Ref<RoadMap> map, const MapPoint& from, const MapPoint& to) {
    for (const RoadMapLink& link : from->links) {
        if (map->Item(link.index) == to) return link.SpacerLineWidth;
    }
    return std::nullopt;
}

}  // namespace

void TrafficManager::AddPoints(SectorPoints& buckets, Ref<RoadMap> map) {
    const auto sectors = SectorManager::Instance();
    for (const MapPoint& point : map->MDetails()) buckets[sectors->GetSector(point->Point)].push_back(point);
}

void TrafficManager::CalcTargetPoint(Ref<RoadMap> map, const MapPoint& from, const MapPoint& to, int line,
                                     Vec3& startLine, Vec3& endLine) const {
    const Lane lane = MeasureLane(map, Way::Road, from, to, line);
    startLine = lane.Start;
    endLine = lane.End;
}

void TrafficManager::CalcTargetSidewalkPoint(Ref<RoadMap> map, const MapPoint& from, const MapPoint& to, int line,
                                             Vec3& startLine, Vec3& endLine) const {
    const Lane lane = MeasureLane(map, Way::Sidewalk, from, to, line);
    startLine = lane.Start;
    endLine = lane.End;
}

// Both ends land on the same side of the link, because the two sideways vectors point opposite
// ways and the second is subtracted. Travel in the reverse direction gets the other side. With
// RoadLineSize 3, no spacer and no bend, lane 1 runs 1.5 m from the centre line and lane 2 runs
// 4.5 m from it; a spacer of 2 makes that 3.5 and 6.5.
TrafficManager::Lane TrafficManager::MeasureLane(Ref<RoadMap> map, Way way, const MapPoint& from, const MapPoint& to,
                                                 int line) const {
    const bool isRoad = way == Way::Road;
    const float width = isRoad ? RoadLineSize : SideWalkLineSize;
    const float pullBack = isRoad ? width + OffsetFromCrossRoadPoint : width;
    const Vec3 lift = Vec3::Up * (isRoad ? LinePointUpShift : 0);
    const Vec3 direction = (to->Point - from->Point).Normalized();
    const float spacer = CalculateSpacerLineWidth(map, from, to);

    // To the left of someone who arrives at the point from the opposite one.
    const auto sideways = [&](const MapPoint& point, const MapPoint& opposite) {
        float turnRadius = 1;
        const Vec3 normal = LineNormal(map, point, opposite, turnRadius);
        return normal * (spacer + width * (line - 0.5f) * turnRadius);
    };
    return {from, to, line, from->Point + CrossRoadShift(from, direction, pullBack) + sideways(from, to) + lift,
            to->Point - CrossRoadShift(to, direction, pullBack) - sideways(to, from) + lift};
}

std::optional<TrafficManager::Lane> TrafficManager::FindFreeLane(Way way, const MapPoint& from, const MapPoint& to,
                                                                 float clearance) const {
    const int count = from->LineCount;
    if (count <= 0) return std::nullopt;
    const int first = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        // The added 1 turns the index into a lane number. With 3 lanes and a start of 2, the order
        // is 3, 1, 2.
        const Lane lane = MeasureLane(way == Way::Road ? m_RoadMapCars : m_RoadMapPedestrian, way, from, to,
                                      (first + step) % count + 1);
        if (!Physics::AnyInSphere(lane.Start, clearance, CollisionDetectionLayes)) return lane;
    }
    return std::nullopt;
}

Vec3 TrafficManager::CrossRoadShift(const MapPoint& point, Vec3 direction, float shift) const {
    // Only points with more than two links count as crossroads. A shift of 3 and a LineCount of 2
    // hold the lane end 6 m back.
    return point->links.size() > 2 ? direction * (shift * point->LineCount) : Vec3::Zero;
}

Vec3 TrafficManager::LineNormal(Ref<RoadMap> map, const MapPoint& point, const MapPoint& opposite,
                                float& turnRadius) const {
    const Vec3 arriving = (point->Point - opposite->Point).Normalized();
    turnRadius = 1;
    // A dead end or crossroad has no single onward direction, so the lane simply stands square to
    // its own link.
    if (point->links.size() != 2) return Vec3::Cross(arriving, Vec3::Up);

    const MapPoint& first = map->Item(point->links[0].index);
    const MapPoint& next = first == opposite ? map->Item(point->links[1].index) : first;
    const Vec3 leaving = (next->Point - point->Point).Normalized();
    // Straight on gives 0, which is raised to 1. A right angle gives about 1.41, moving a lane
    // centre from 1.5 m out to about 2.12 m, so that the lane keeps its width round the corner.
    turnRadius = std::max((arriving - leaving).Length(), 1.0f);
    // Using the mean of both directions makes the lanes of the two links meet at the bend when
    // their spacers are equal.
    return Vec3::Cross((arriving + leaving).Normalized(), Vec3::Up);
}

// Averages both directions, so the result is the same whichever end comes first: 2 and 4 give 3.
// If only one side has the link its value is used, and with neither the width is 0.
float TrafficManager::CalculateSpacerLineWidth(Ref<RoadMap> map, const MapPoint& first, const MapPoint& second) const {
    const auto there = SpacerWidth(map, first, second);
    const auto back = SpacerWidth(map, second, first);
    return there && back ? (*there + *back) / 2 : there.value_or(back.value_or(0));
}

void TrafficManager::GetNextRoute(Ref<RoadMap> map, MapPoint& from, MapPoint& to, int& line) const {
    const int linkCount = SizeOf(to->links);
    const int picked = Random::Range(0, linkCount);
    MapPoint next = map->Item(to->links.at(picked).index);
    // Avoids turning back by taking the following link. With a single link the index wraps to the
    // same one, so a dead end sends the traveller back.
    if (next == from) next = map->Item(to->links[(picked + 1) % linkCount].index);
    from = std::exchange(to, next);

    // By now from is the point just reached. The lane is drawn anew where the road widens or the
    // point doesn't have exactly two links. Otherwise it is kept but capped: lane 3 becomes 2 when
    // the next point has 2 lanes.
    const bool choosesLane = from->LineCount < to->LineCount || linkCount != 2;
    line = choosesLane ? Random::Range(1, to->LineCount + 1) : std::min(line, to->LineCount);
}

MapPoint TrafficManager::BestDestinationPoint(Ref<RoadMap> map, const MapPoint& point) const {
    return map->Item(Random::Pick(point->links).index);
}

MapPoint TrafficManager::FindClosestRoadPointFullSearch(Vec3 position) const {
    return m_RoadMapCars ? Closest(m_RoadMapCars->MDetails(), position) : nullptr;
}

MapPoint TrafficManager::FindClosestPedestrianPointFullSearch(Vec3 position) const {
    return m_RoadMapPedestrian ? Closest(m_RoadMapPedestrian->MDetails(), position) : nullptr;
}

MapPoint TrafficManager::FindClosestPedestrianPoint(Vec3 position) const {
    const auto* points = Lookup(sectorToSidewalkPoints, SectorManager::Instance()->GetSector(position));
    return points ? Closest(*points, position) : nullptr;
}

}  // namespace Game::Traffic
