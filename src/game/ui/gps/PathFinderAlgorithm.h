#pragma once

#include <optional>

#include "game/ui/gps/RoadPoints.h"

namespace Game::GPS {

/// Base of route searches over the road graph; it remembers its last answer.
class PathFinderAlgorithm {
public:
    virtual ~PathFinderAlgorithm() = default;

    RoadPointList AllNodes;
    std::optional<RoadPointList> Path;  ///< From start to goal.

    virtual bool PathIsInverted() const = 0;
    virtual void Init(const RoadPointList& graph, bool qwest);
    virtual bool Algorithm(const RoadPointRef& start, const RoadPointRef& goal) = 0;
    virtual void ReconstructPath(const RoadPointRef& start, const RoadPointRef& goal) = 0;

    const std::optional<RoadPointList>& GetPath(const RoadPointRef& start, const RoadPointRef& goal);
    void TestAlgorithm(const RoadPointRef& start, const RoadPointRef& goal);
    void ShowPathDistance() const;

private:
    RoadPointRef oldStart;
    RoadPointRef oldGoal;
};

}  // namespace Game::GPS
