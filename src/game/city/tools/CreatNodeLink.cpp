/*
 * Turns a row of child nodes into links between the nodes and into points for a road map. GetLinks
 * collects the nodes and links them, SaveValueNode copies their positions into roadMapPoints, and
 * GetIndexPoint joins those points by index and adds them to m_RoadMap. The steps run in that
 * order, since each later one reads what an earlier one left in the lists.
 */
#include "game/city/tools/CreatNodeLink.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "game/city/roads/Node.h"
#include "game/city/roads/RoadMap.h"
#include "game/city/roads/RoadMapPoint.h"

using namespace Engine;
using Game::Traffic::Node;
using Game::Traffic::RoadMapPoint;

std::string CreatNodeLink::ID(int index) {
    return fmt::format("Node ({0})", index);
}

std::string CreatNodeLink::Element(int index) {
    return fmt::format("Element {0}", index);
}

void CreatNodeLink::GetLinks() {
    // Adds to whatever nodeList already holds, and linking adds to each node's Links, so start
    // with both empty.
    for (const auto& node : GetComponentsInChildren<Node>()) nodeList.push_back(node);
    GetElementLink(nodeList);
}

void CreatNodeLink::GetElementLink(const std::vector<Ref<Node>>& nodes) {
    const int count = SizeOf(nodes);
    // A neighbour beyond either end of the row is left out, so that a short or misnamed row is linked as far as it
    // goes.
    const auto link = [&](Node& node, int neighbour) {
        if (neighbour >= 0 && neighbour < count) node.Links.push_back(nodes[neighbour]);
    };
    for (int index = 0; index < count; ++index) {
        Node& node = *nodes[index];
        // The ends are known by object name but neighbours by place in the row, so the names have
        // to follow the child order, from Node (0) up.
        if (node.Object().Name() == ID(0)) {
            link(node, index + 1);
        } else if (node.Object().Name() == ID(count - 1)) {
            link(node, 0);
        } else {
            link(node, index - 1);
            link(node, index + 1);
        }
    }
}

void CreatNodeLink::SaveValueNode() {
    constexpr float ChainSpeedLimit = 60;  // km/h.
    for (int index = 0; index < SizeOf(roadMapPoints); ++index) {
        // Existing points are rewritten in place, so any other holder of the same pointer sees the
        // new values.
        if (!roadMapPoints[index]) roadMapPoints[index] = std::make_shared<RoadMapPoint>();
        RoadMapPoint& point = *roadMapPoints[index];
        // nodeList needs at least as many entries as roadMapPoints, or at() throws.
        point.Point = nodeList.at(index)->Object().Position();
        // An end point has one neighbour and an inner point two. The links are blank until
        // GetIndexPoint fills them, so it has to run again after this.
        point.links.assign(index == 0 || index == SizeOf(roadMapPoints) - 1 ? 1 : 2, {});
        point.LineCount = 1;
        point.SpeedLimit = ChainSpeedLimit;
        if (index == 0) Log::Info("{}", index);
    }
}

void CreatNodeLink::GetIndexPoint() {
    for (int index = 0; index < SizeOf(roadMapPoints); ++index) {
        auto& links = roadMapPoints[index]->links;
        // With four points the links are 0 to 1, 1 to 0 and 2, 2 to 1 and 3, and 3 to 2. The row
        // needs at least two points, as point 0 links to 1.
        links.at(0).index = index == 0 ? 1 : index - 1;
        if (index > 0 && index < SizeOf(roadMapPoints) - 1) links.at(1).index = index + 1;
        m_RoadMap->Add(roadMapPoints[index]);
    }
}
