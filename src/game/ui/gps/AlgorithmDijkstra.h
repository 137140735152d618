#pragma once

#include "game/ui/gps/PathFinderAlgorithm.h"

namespace Game::GPS {

/// Labels every road point with its distance to the goal, so any start can be read off.
class AlgorithmDijkstra : public PathFinderAlgorithm {
public:
    /// A road point waiting in the search's heap.
    struct Label {
        float Distance = 0.0f;
        RoadPointRef Node;

        int CompareTo(const Label* other) const;
        bool Equals(const Label* other) const { return this == other; }
        bool operator<(const Label& other) const { return CompareTo(&other) < 0; }
    };

    static constexpr float MinDifference = 1e-4f;
    static constexpr int MaxCycleDurability = 1000;

    bool PathIsInverted() const override { return false; }
    void Init(const RoadPointList& graph, bool forQwest) override;
    bool Algorithm(const RoadPointRef& start, const RoadPointRef& goal) override;
    void ReconstructPath(const RoadPointRef& start, const RoadPointRef& goal) override;

    void RecalculateLabels(const RoadPointRef& goal);
    void SetInfinityDistance();

private:
    RoadPointRef currentGoal;
    bool qwest = false;  ///< Which pair of search fields on the road points is ours.
    float& DistanceOf(const RoadPointRef& point) const;
    std::weak_ptr<Game::Traffic::RoadMapPoint>& NextHopOf(const RoadPointRef& point) const;
};

}  // namespace Game::GPS
