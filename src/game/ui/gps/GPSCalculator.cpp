/*
 * Turns a player position and a target position into world positions along the road graph. Each
 * end is matched to a road point, the path finder links the two, and the result is laid out from
 * target to player with one extra slot at either end. The simple variant fills those slots with
 * copies of the neighbouring points, the advanced one with projections onto the roads. Init has to
 * run first, because the lookups read the shared point list, sector map and grid size.
 */
#include "game/ui/gps/GPSCalculator.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "engine/math/Math.h"
#include "game/city/roads/RoadMapPoint.h"
#include "game/city/sectors/SectorManager.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/ui/gps/PathFinderAlgorithm.h"

namespace Game::GPS {

using namespace Engine;
using Game::GlobalComponent::SectorManager;
using Game::Traffic::TrafficManager;

void GPSCalculator::Init(const RoadPointsBySector& sectorToRoadMapPoints, const RoadPointList& roadMapPointsArray) {
    // The list is kept whole, empty entries included, since links name their neighbours by index
    // into it.
    RoadMapPoints = roadMapPointsArray;
    RoadMapPointsMap = sectorToRoadMapPoints;
    maxRadiusForRoadsSearch = TrafficManager::NodesMaxDistance;
    sectorSize = SectorManager::Instance()->SectorSize;
    sectorLineCount = SectorManager::Instance()->SectorLineCount;
}

void GPSCalculator::Init(const RoadPointList& roadMapPointsArray) {
    RoadPointsBySector bySector;
    for (const auto& point : roadMapPointsArray) {
        // Empty entries stay out of the sectors, because GetNearestNodeGivenRoads reads candidates
        // from there without checking them.
        if (point) bySector[SectorManager::Instance()->GetSector(point->Point)].push_back(point);
    }
    Init(bySector, roadMapPointsArray);
}

void GPSCalculator::CalculatePath(const Vec3& playerPos, GPSManager::GPSLine& gpsLine, bool advancedLogic) {
    const auto calculate = advancedLogic ? CalculateAdvancedPath : CalculateSimplePath;
    calculate(playerPos, gpsLine.TargetPos, gpsLine.PathArray, *gpsLine.PathFinderForLine);
}

void GPSCalculator::CalculateSimplePath(const Vec3& playerPos, const Vec3& targetPos, RoutePositions& pathArray,
                                        PathFinderAlgorithm& algorithm) {
    const auto start = GetNearestNodeBySectors(playerPos);
    const auto goal = GetNearestNodeBySectors(targetPos);
    pathArray = start && goal ? ConvertPathToPositionsArray(algorithm.GetPath(start, goal), algorithm) : std::nullopt;
    if (!pathArray) return;
    auto& route = *pathArray;
    // A path of four points gives six positions, so slots 0 and 5 copy slots 1 and 4.
    route.front() = route[1];
    route.back() = route[route.size() - 2];
}

void GPSCalculator::CalculateAdvancedPath(const Vec3& playerPos, const Vec3& targetPos, RoutePositions& pathArray,
                                          PathFinderAlgorithm& algorithm) {
    const auto playerNode = GetNearestNodeGivenRoads(playerPos);
    const auto targetNode = GetNearestNodeGivenRoads(targetPos);
    pathArray = playerNode && targetNode
                    ? ConvertPathToPositionsArray(algorithm.GetPath(playerNode, targetNode), algorithm)
                    : std::nullopt;
    if (!pathArray) return;

    auto& route = *pathArray;
    // Slot 1 holds the target's road point and slot last the player's; last is 1 when both are the
    // same point.
    const std::size_t last = route.size() - 2;
    RoadPointRef playerOther;
    RoadPointRef targetOther;
    const Vec3 playerOnRoad = CalculateNearestPointOfRoad(playerNode, playerOther, playerPos);
    const Vec3 targetOnRoad = CalculateNearestPointOfRoad(targetNode, targetOther, targetPos);
    const bool sameRoad = PlayerAndTargetOnSameRoad(playerNode, playerOther, targetNode, targetOther);

    // An end that already lies on the route's first leg must not send the line back to the point behind it.
    const bool playerOnRoute = last > 1 && playerOther && playerOther->Point == route[last - 1];
    // Both tests come before the writes below, which would change the slots they compare.
    const bool targetOnRoute = last > 1 && targetOther && targetOther->Point == route[2];
    // With a route over x = 0, 10 and 20 and the player at 4, the slot for 0 becomes 4.
    if (playerOnRoute || sameRoad) route[last] = playerOnRoad;
    if (targetOnRoute || sameRoad) route[1] = targetOnRoad;
    route.back() = playerOnRoad;
    route.front() = targetOnRoad;
}

RoutePositions GPSCalculator::ConvertPathToPositionsArray(const std::optional<RoadPointList>& path,
                                                          const PathFinderAlgorithm& algorithm) {
    if (!path) return std::nullopt;
    // The two extra slots sit at either end and still do so after the reversal.
    std::vector<Vec3> positions(path->size() + 2);
    for (std::size_t index = 0; index < path->size(); ++index) positions[index + 1] = (*path)[index]->Point;
    if (!algorithm.PathIsInverted()) std::ranges::reverse(positions);
    return positions;
}

RoadPointRef GPSCalculator::GetNearestNodeBySectors(const Vec3& position) {
    if (sectorLineCount <= 0) return nullptr;
    const int sector = SectorManager::Instance()->GetSector(position);
    RoadPointRef nearest = GetNearestNodeInSector(position, sector);
    // Rings widen until one holds a point; sectorLineCount steps are enough to cross the whole
    // grid from any sector in it.
    for (int ring = 1; !nearest && ring <= sectorLineCount; ++ring) {
        nearest =
            GetNearestNodeInSectorsList(position, SectorRing(sector % sectorLineCount, sector / sectorLineCount, ring));
    }
    return nearest;
}

std::vector<int> GPSCalculator::SectorRing(int column, int row, int ring) {
    std::vector<int> keys;
    const auto add = [&](int x, int z) {
        if (x >= 0 && x < sectorLineCount && z >= 0 && z < sectorLineCount) keys.push_back(x + z * sectorLineCount);
    };
    // The two full rows include the corners and the side columns leave them out, so no key comes
    // twice. In a grid of ten, column 3, row 2 and ring 1 give 12 to 14, 32 to 34, then 22 and 24.
    for (const int z : {row - ring, row + ring}) {
        for (int x = column - ring; x <= column + ring; ++x) add(x, z);
    }
    for (const int x : {column - ring, column + ring}) {
        for (int z = row - ring + 1; z < row + ring; ++z) add(x, z);
    }
    return keys;
}

RoadPointRef GPSCalculator::GetNearestNodeInSector(const Vec3& position, int sector) {
    if (sector < 0 || sector >= sectorLineCount * sectorLineCount) return nullptr;
    const auto* points = Lookup(RoadMapPointsMap, sector);
    return points ? GetNearestNodeInList(position, *points) : nullptr;
}

RoadPointRef GPSCalculator::GetNearestNodeInSectorsList(const Vec3& position, const std::vector<int>& sectors) {
    RoadPointList candidates;
    for (const int sector : sectors) candidates.push_back(GetNearestNodeInSector(position, sector));
    return GetNearestNodeInList(position, candidates);
}

// An empty list, or one of empty entries only, gives none; of equally near points the first wins.
RoadPointRef GPSCalculator::GetNearestNodeInList(const Vec3& position, const RoadPointList& points) {
    RoadPointRef nearest;
    float best = Math::Infinity;
    for (const auto& point : points) {
        if (!point) continue;
        if (const float distance = Vec3::Distance(point->Point, position); distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

// Picks the nearest road first and then the nearer end of that road. For a road from x = 0 to 100
// and a position at x = 40, 3 metres beside it, the result is the end at 0, even if a point of
// another road is only 17 metres away.
RoadPointRef GPSCalculator::GetNearestNodeGivenRoads(const Vec3& position) {
    const RoadPointList candidates = GetNodesInRadiusBySectors(position, maxRadiusForRoadsSearch);
    if (candidates.empty()) return GetNearestNodeBySectors(position);

    RoadPointList bestEnds;
    RoadPointList visited;
    float best = Math::Infinity;
    for (const auto& from : candidates) {
        for (const auto& link : from->links) {
            const RoadPointRef& to = RoadMapPoints.at(link.index);
            // A road linked both ways between two candidates is measured once, from whichever end
            // came first.
            if (Contains(visited, to)) continue;
            if (const float distance = DistanceBetweenPointAndSegment(position, from->Point, to->Point);
                distance < best) {
                best = distance;
                bestEnds = {to, from};
            }
        }
        visited.push_back(from);
    }
    // Candidates without links leave bestEnds empty, and the result is then none.
    return GetNearestNodeInList(position, bestEnds);
}

RoadPointRef GPSCalculator::GetNearestNodeByArrayTraversal(const Vec3& position) {
    return GetNearestNodeInList(position, RoadMapPoints);
}

// Takes whole sectors that the square around the centre reaches, so points farther away than the
// radius can be in the result.
RoadPointList GPSCalculator::GetNodesInRadiusBySectors(const Vec3& center, float radius) {
    const auto sectors = SectorManager::Instance();
    const int sector = sectors->GetSector(center);
    if (sector < 0 || sectorLineCount <= 0) return {};
    const Vec3 offset = center - sectors->GetSectorCenter(sector);
    const auto sectorsBeyond = [&](float towardsEdge) {
        const float overhang = towardsEdge + radius - sectorSize / 2;
        // With sectors of 100, a radius of 50 and an offset of 10, one side overhangs by 10 and
        // takes one more sector; the opposite side falls 10 short and takes none.
        return overhang < 0 ? 0 : 1 + Math::TruncateToInt(overhang / sectorSize);
    };
    const int column = sector % sectorLineCount;
    const int row = sector / sectorLineCount;
    const int lastColumn = std::min(column + sectorsBeyond(offset.x), sectorLineCount - 1);
    const int lastRow = std::min(row + sectorsBeyond(offset.z), sectorLineCount - 1);

    RoadPointList found;
    for (int x = std::max(column - sectorsBeyond(-offset.x), 0); x <= lastColumn; ++x) {
        for (int z = std::max(row - sectorsBeyond(-offset.z), 0); z <= lastRow; ++z) {
            if (const auto* points = Lookup(RoadMapPointsMap, x + z * sectorLineCount))
                found.insert(found.end(), points->begin(), points->end());
        }
    }
    return found;
}

RoadPointList GPSCalculator::GetNodesInRadiusByArrayTraversal(const Vec3& center, float radius) {
    RoadPointList found = RoadMapPoints;
    std::erase_if(found, [&](const auto& point) { return !point || Vec3::Distance(point->Point, center) > radius; });
    return found;
}

Vec3 GPSCalculator::CalculateNearestPointOfRoad(const RoadPointRef& closestRoadNode, RoadPointRef& secondRoadNode,
                                                const Vec3& position) {
    const Vec3 closest = closestRoadNode->Point;
    if (!IsPointOppositeRoad(position, closestRoadNode, secondRoadNode)) return closest;
    // The other end lies on the position's side, so the projection never points backwards.
    return closest + Vec3::Project(position - closest, secondRoadNode->Point - closest);
}

bool GPSCalculator::IsPointOppositeRoad(const Vec3& position, const RoadPointRef& closestNode,
                                        RoadPointRef& otherEndOfRoad) {
    const Vec3 towardsPosition = (position - closestNode->Point).Normalized();
    otherEndOfRoad = nullptr;
    // Both directions have unit length, so fit is the cosine of the angle and the length of a road
    // does not count. Starting at 0 rejects neighbours at a right angle or behind.
    float best = 0;
    for (const auto& link : closestNode->links) {
        const RoadPointRef& neighbour = RoadMapPoints.at(link.index);
        if (const float fit = Vec3::Dot(towardsPosition, (neighbour->Point - closestNode->Point).Normalized());
            fit > best) {
            best = fit;
            otherEndOfRoad = neighbour;
        }
    }
    return otherEndOfRoad != nullptr;
}

float GPSCalculator::DistanceBetweenPointAndLine(const Vec3& point, const Vec3& a, const Vec3& b) {
    if (a == b) return Vec3::Distance(point, a);
    // The cross product gives the area of a parallelogram, and dividing by its base gives the
    // height: an area of 30 over a base of 10 is a distance of 3.
    return Vec3::Cross(a - point, b - a).Length() / Vec3::Distance(a, b);
}

bool GPSCalculator::IsThePointBetweenSegmentEnds(const Vec3& point, const Vec3& a, const Vec3& b) {
    const bool nearerToA = Vec3::Distance(point, a) < Vec3::Distance(point, b);
    // Only the nearer end needs the angle test, since a point beyond an end is nearer to that end.
    // For ends at 0 and 10, a point at 4 gives 40 and passes, one at -2 gives -20 and fails.
    const Vec3 nearEnd = nearerToA ? a : b;
    const Vec3 farEnd = nearerToA ? b : a;
    return point == nearEnd || a == b || Vec3::Dot(farEnd - nearEnd, point - nearEnd) > 0;
}

float GPSCalculator::DistanceBetweenPointAndSegment(const Vec3& point, const Vec3& a, const Vec3& b) {
    if (IsThePointBetweenSegmentEnds(point, a, b)) return DistanceBetweenPointAndLine(point, a, b);
    return std::min(Vec3::Distance(point, a), Vec3::Distance(point, b));
}

// The same road may be seen from opposite ends, so both pairings count; a missing end means no
// shared road.
bool GPSCalculator::PlayerAndTargetOnSameRoad(const RoadPointRef& closestToPlayer, const RoadPointRef& secondToPlayer,
                                              const RoadPointRef& closestToTarget, const RoadPointRef& secondToTarget) {
    if (!closestToPlayer || !secondToPlayer || !closestToTarget || !secondToTarget) return false;
    return (closestToPlayer == closestToTarget && secondToPlayer == secondToTarget) ||
           (closestToPlayer == secondToTarget && secondToPlayer == closestToTarget);
}

}  // namespace Game::GPS
