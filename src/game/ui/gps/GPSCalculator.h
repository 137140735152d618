/*
 * Offers the road point lookups, the geometry and the route assembly as static functions over one
 * shared copy of the road graph. An Init call fills that copy and the grid values; until then the
 * sector lookups find nothing. A route request matches both positions to road points, asks the
 * given path finder for the way and writes the positions, or none, into the caller's route.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vec3.h"
#include "game/ui/gps/GPSManager.h"
#include "game/ui/gps/RoadPoints.h"

namespace Game::GPS {

/// Finds road points near a position and assembles routes between them.
class GPSCalculator {
public:
    // Links refer to entries by their index here, so the order and the empty entries must match
    // the road map.
    static inline RoadPointList RoadMapPoints;
    // The key is column + row * sectorLineCount.
    static inline RoadPointsBySector RoadMapPointsMap;

    static void Init(const RoadPointsBySector& sectorToRoadMapPoints, const RoadPointList& roadMapPointsArray);
    // Sorts the points into sectors itself, then hands over to the other Init.
    static void Init(const RoadPointList& roadMapPointsArray);

    static void CalculatePath(const Engine::Vec3& playerPos, GPSManager::GPSLine& gpsLine, bool advancedLogic);
    static void CalculateSimplePath(const Engine::Vec3& playerPos, const Engine::Vec3& targetPos,
                                    RoutePositions& pathArray, PathFinderAlgorithm& algorithm);
    static void CalculateAdvancedPath(const Engine::Vec3& playerPos, const Engine::Vec3& targetPos,
                                      RoutePositions& pathArray, PathFinderAlgorithm& algorithm);
    /// Leaves the first and the last entry for the caller to fill.
    static RoutePositions ConvertPathToPositionsArray(const std::optional<RoadPointList>& path,
                                                      const PathFinderAlgorithm& algorithm);

    static RoadPointRef GetNearestNodeBySectors(const Engine::Vec3& position);
    static RoadPointRef GetNearestNodeInSector(const Engine::Vec3& position, int sector);
    static RoadPointRef GetNearestNodeInSectorsList(const Engine::Vec3& position, const std::vector<int>& sectors);
    static RoadPointRef GetNearestNodeInList(const Engine::Vec3& position, const RoadPointList& points);
    static RoadPointRef GetNearestNodeGivenRoads(const Engine::Vec3& position);
    static RoadPointRef GetNearestNodeByArrayTraversal(const Engine::Vec3& position);
    static RoadPointList GetNodesInRadiusBySectors(const Engine::Vec3& center, float radius);
    static RoadPointList GetNodesInRadiusByArrayTraversal(const Engine::Vec3& center, float radius);

    // secondRoadNode is an output, set to the far end of the chosen road or to none.
    static Engine::Vec3 CalculateNearestPointOfRoad(const RoadPointRef& closestRoadNode, RoadPointRef& secondRoadNode,
                                                    const Engine::Vec3& position);
    // otherEndOfRoad is cleared first, so an old value does not survive a false result.
    static bool IsPointOppositeRoad(const Engine::Vec3& position, const RoadPointRef& closestNode,
                                    RoadPointRef& otherEndOfRoad);
    static float DistanceBetweenPointAndLine(const Engine::Vec3& point, const Engine::Vec3& a, const Engine::Vec3& b);
    // Judges by position along the segment only, so a point far to the side still counts as
    // between.
    static bool IsThePointBetweenSegmentEnds(const Engine::Vec3& point, const Engine::Vec3& a, const Engine::Vec3& b);
    static float DistanceBetweenPointAndSegment(const Engine::Vec3& point, const Engine::Vec3& a,
                                                const Engine::Vec3& b);
    static bool PlayerAndTargetOnSameRoad(const RoadPointRef& closestToPlayer, const RoadPointRef& secondToPlayer,
                                          const RoadPointRef& closestToTarget, const RoadPointRef& secondToTarget);

private:
    // Init replaces this start value with TrafficManager::NodesMaxDistance.
    static inline float maxRadiusForRoadsSearch = 50.0f;  ///< Metres.
    static inline float sectorSize = 0.0f;
    // Sectors along one side of the square grid.
    static inline int sectorLineCount = 0;
    /// The keys of the sectors that lie `ring` steps from one, as far as they are inside the grid.
    static std::vector<int> SectorRing(int column, int row, int ring);
};

}  // namespace Game::GPS
