/*
 * Builds the road in three calls, GetLinks, SaveValueNode and GetIndexPoint, which pass their
 * results on through nodeList and roadMapPoints.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Traffic {
class Node;
class RoadMap;
class RoadMapPoint;
}  // namespace Game::Traffic

/// Authoring: chains its child nodes into a one-lane road.
class CreatNodeLink : public Engine::Component {
public:
    Engine::Vec3 currentPointNode;
    std::vector<Engine::Ref<Game::Traffic::Node>> nodeList;
    // Set its length beforehand, as no method here resizes it; empty slots are filled by
    // SaveValueNode.
    std::vector<std::shared_ptr<Game::Traffic::RoadMapPoint>> roadMapPoints;
    Engine::Ref<Game::Traffic::RoadMap> m_RoadMap;

    static std::string ID(int index);
    static std::string Element(int index);
    void GetLinks();
    void GetElementLink(const std::vector<Engine::Ref<Game::Traffic::Node>>& nodes);
    void SaveValueNode();
    void GetIndexPoint();
};
