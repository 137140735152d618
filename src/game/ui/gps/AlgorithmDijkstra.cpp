/*
 * Finds the shortest way along the road graph by searching outward from the goal. Each point
 * reached learns its distance to the goal and its next hop towards it, so ReconstructPath merely
 * follows the hops from the start, once Algorithm has returned true. The labels are stored in the
 * points themselves, with separate fields for each value of qwest, so both kinds of search can
 * share a graph.
 */
#include "game/ui/gps/AlgorithmDijkstra.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "game/city/roads/RoadMapPoint.h"
#include "game/ui/gps/BinaryMinHeap.h"

namespace Game::GPS {

using namespace Engine;

int AlgorithmDijkstra::Label::CompareTo(const Label* other) const {
    if (!other) throw std::invalid_argument("Object is not a Label");
    // Distances 3 and 5 give -1, so the nearer label counts as the smaller one.
    return (Distance > other->Distance) - (Distance < other->Distance);
}

void AlgorithmDijkstra::Init(const RoadPointList& graph, bool forQwest) {
    PathFinderAlgorithm::Init(graph, forQwest);
    qwest = forQwest;
}

bool AlgorithmDijkstra::Algorithm(const RoadPointRef& start, const RoadPointRef& goal) {
    RecalculateLabels(goal);
    // A distance still infinite means the search never reached the start.
    return start && goal && std::isfinite(DistanceOf(start));
}

void AlgorithmDijkstra::RecalculateLabels(const RoadPointRef& goal) {
    if (!goal) {
        Log::Error("null goal");
        return;
    }
    // The labels don't depend on the start, so they still serve when only that has moved.
    if (goal == currentGoal) return;
    currentGoal = goal;
    SetInfinityDistance();
    DistanceOf(goal) = 0;

    BinaryMinHeap<Label> open;
    open.AddItem({0, goal});
    while (!open.IsEmpty()) {
        const Label label = open.ExtractRootItem();
        // A point can be queued twice, say at 50 and later at 30; once 30 is handled, the 50 is
        // out of date.
        if (label.Distance > DistanceOf(label.Node)) continue;
        for (const auto& link : label.Node->links) {
            const RoadPointRef& neighbour = AllNodes.at(link.index);
            float distance = label.Distance + Vec3::Distance(label.Node->Point, neighbour->Point);
            // Two points at one place must not become each other's next hop.
            if (distance == label.Distance) distance += MinDifference;
            if (distance >= DistanceOf(neighbour)) continue;
            DistanceOf(neighbour) = distance;
            NextHopOf(neighbour) = label.Node;
            open.AddItem({distance, neighbour});
        }
    }
}

void AlgorithmDijkstra::SetInfinityDistance() {
    for (const auto& point : AllNodes) {
        DistanceOf(point) = Math::Infinity;
        NextHopOf(point).reset();
    }
}

void AlgorithmDijkstra::ReconstructPath(const RoadPointRef& start, const RoadPointRef& goal) {
    Path.emplace();
    for (RoadPointRef point = start; point != goal; point = NextHopOf(point).lock()) {
        // A missing hop means a broken chain, and the length limit ends a loop; both leave Path
        // empty.
        if (!point || SizeOf(*Path) >= MaxCycleDurability) {
            Path.reset();
            Log::Error("Endless cycle!");
            return;
        }
        Path->push_back(point);
    }
    // The loop stops before the goal; with start equal to goal this is the whole path.
    Path->push_back(goal);
}

float& AlgorithmDijkstra::DistanceOf(const RoadPointRef& point) const {
    return qwest ? point->DijkstraDistQwest : point->DijkstraDistUser;
}

std::weak_ptr<Traffic::RoadMapPoint>& AlgorithmDijkstra::NextHopOf(const RoadPointRef& point) const {
    return qwest ? point->NextPointToQwest : point->NextPointToUserpoint;
}

}  // namespace Game::GPS
