/*
 * Declares the bake from authored nodes to map points, with the working state that its steps
 * share. That state is rebuilt on each call of PrebuildRoadPoints, so one instance can bake
 * several graphs in turn.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Containers.h"

namespace Game::Traffic {

class Node;
class RoadMap;
class RoadMapPoint;
struct RoadLink;
struct RoadPoint;

/// Bakes authored nodes into road maps.
class RoadMapPreprocessor : public Engine::Component {
public:
    Engine::Ref<RoadMap> m_RoadMapCars;
    Engine::Ref<RoadMap> m_RoadMapPedestrians;

    static void CureNodes(const std::vector<Engine::Ref<Node>>& nodes);  ///< Makes every link two-way.
    // Expects nodes that have been through CureNodes, and returns the points without storing them
    // in either map.
    std::vector<std::shared_ptr<RoadMapPoint>> PrebuildRoadPoints(const std::vector<Engine::Ref<Node>>& nodes);

private:
    void MakePoints(Engine::Ref<Node> node);
    void SplitLongLinks(const std::shared_ptr<RoadPoint>& point);
    void SplitLink(const std::shared_ptr<RoadPoint>& near, RoadLink& link);
    std::vector<std::shared_ptr<RoadMapPoint>> EmitMapPoints() const;

    // Keeps the temporary points alive, since links hold only weak references to them. Its order
    // also defines the indices in the baked map.
    Engine::OrderedSet<std::shared_ptr<RoadPoint>> points;
    // Points whose links need no further splitting, including those that a split has added.
    Engine::OrderedSet<std::shared_ptr<RoadPoint>> usedRPs;
    Engine::OrderedSet<Engine::Ref<Node>> usedNodes;
    // Holds authored nodes only; points added by a split appear in points alone.
    Engine::OrderedMap<Engine::Ref<Node>, std::shared_ptr<RoadPoint>> nodeToPoints;
};

}  // namespace Game::Traffic
