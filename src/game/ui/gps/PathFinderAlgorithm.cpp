/*
 * Answers route requests by running the derived search and keeping its result.
 */
#include "game/ui/gps/PathFinderAlgorithm.h"

#include "engine/core/Log.h"
#include "game/city/roads/RoadMapPoint.h"

namespace Game::GPS {

using namespace Engine;

void PathFinderAlgorithm::Init(const RoadPointList& graph, bool /*qwest*/) {
    AllNodes = graph;
    Path.emplace();
}

const std::optional<RoadPointList>& PathFinderAlgorithm::GetPath(const RoadPointRef& start, const RoadPointRef& goal) {
    // A repeated pair gets the stored result, a missing route included, without a new search.
    if (start == oldStart && goal == oldGoal) return Path;
    oldStart = start;
    oldGoal = goal;
    if (Algorithm(start, goal)) {
        ReconstructPath(start, goal);
    } else {
        Path.reset();
    }
    // Callers get a reference to Path, so the next search changes what they see.
    return Path;
}

void PathFinderAlgorithm::TestAlgorithm(const RoadPointRef& start, const RoadPointRef& goal) {
    Algorithm(start, goal);
}

void PathFinderAlgorithm::ShowPathDistance() const {
    float length = 0;
    // A missing path or a single point gives a length of 0.
    for (std::size_t index = 1; Path && index < Path->size(); ++index)
        length += Vec3::Distance((*Path)[index - 1]->Point, (*Path)[index]->Point);
    Log::Info("{}", length);
}

}  // namespace Game::GPS
