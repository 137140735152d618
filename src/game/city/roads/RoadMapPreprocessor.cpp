/*
 * Converts authored nodes into baked map points that refer to each other by index. CureNodes has
 * to run first, because the later steps rely on links that are neither empty nor one-way.
 * PrebuildRoadPoints then copies the nodes into a temporary graph, cuts its long links into
 * shorter ones and emits the result. The temporary graph lives in member sets that the private
 * methods share.
 */
#include "game/city/roads/RoadMapPreprocessor.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "game/city/roads/Node.h"
#include "game/city/roads/NodeHelper.h"
#include "game/city/roads/NodeLink.h"
#include "game/city/roads/RoadLink.h"
#include "game/city/roads/RoadMapPoint.h"
#include "game/city/roads/RoadPoint.h"
#include "game/city/traffic/TrafficManager.h"

namespace Game::Traffic {

using namespace Engine;

void RoadMapPreprocessor::CureNodes(const std::vector<Ref<Node>>& nodes) {
    for (const auto& node : nodes) {
        // Self-links must go before the loop below. That loop appends to the linked node's list,
        // and for a self-link this would be the very list being iterated.
        std::erase_if(node->NodeLinks, [&](const NodeLink& link) { return !link.Link || link.Link == node; });
        for (const NodeLink& link : node->NodeLinks) {
            // If A links to B with width 2 and B has no link back, B gets one to A with width 2.
            // An existing link back keeps its own width.
            if (!NodeHelper::FindLink(link.Link->NodeLinks, node))
                link.Link->NodeLinks.push_back({node, link.SpacerLineWidth});
        }
    }
}

std::vector<std::shared_ptr<RoadMapPoint>> RoadMapPreprocessor::PrebuildRoadPoints(
    const std::vector<Ref<Node>>& nodes) {
    // The working sets are members, so without clearing them a second bake would also contain the
    // points of the first.
    usedNodes.clear();
    nodeToPoints.clear();
    points.clear();
    usedRPs.clear();
    for (const auto& node : nodes) MakePoints(node);
    // Walks nodeToPoints and not points, because splitting inserts new points into the latter
    // during the loop.
    for (const auto& [node, point] : nodeToPoints) SplitLongLinks(point);
    return EmitMapPoints();
}

// Follows links recursively, so nodes reachable from the given ones are baked even if they are not
// in the list. A node without links gets no point.
void RoadMapPreprocessor::MakePoints(Ref<Node> node) {
    if (!node || node->NodeLinks.empty() || !usedNodes.insert(node).second) return;
    const auto point = std::make_shared<RoadPoint>();
    point->Point = node->Object().Position();
    point->LineCount = node->LineCount;
    // An authored limit is infinite by default; the cap turns it into a finite number.
    point->SpeedLimit = std::min(node->SpeedLimit, Math::Largest);
    points.insert(point);
    // Must be stored before the recursion: in a ring of roads the walk comes back to this node and
    // looks its point up here.
    nodeToPoints[node] = point;
    for (const auto& linked : node->GetLinkedNodesList()) {
        MakePoints(linked);
        // The lookup relies on cured links, since an empty link, or a linked node without links of
        // its own, would have no point to find.
        point->RoadLinks.push_back({nodeToPoints.at(linked), node->GetSpaceLineWidthToNode(linked)});
    }
}

void RoadMapPreprocessor::SplitLongLinks(const std::shared_ptr<RoadPoint>& point) {
    if (!usedRPs.insert(point).second) return;
    for (RoadLink& link : point->RoadLinks) {
        const auto far = link.Link.lock();
        // A road is listed at both ends but must be cut only once. Whichever end comes first does
        // it, and the other end then finds this one marked as used.
        if (!usedRPs.contains(far) && Vec3::Distance(point->Point, far->Point) > TrafficManager::NodesMaxDistance) {
            SplitLink(point, link);
        }
    }
}

// Replaces one long link by a chain of evenly spaced points and reconnects both ends to it. A span
// of 2.5 times the maximum gives two cuts and three pieces, each about 0.83 of the maximum.
void RoadMapPreprocessor::SplitLink(const std::shared_ptr<RoadPoint>& near, RoadLink& link) {
    const auto far = link.Link.lock();
    const Vec3 span = far->Point - near->Point;
    const int cuts = Math::TruncateToInt(span.Length() / TrafficManager::NodesMaxDistance);
    // Averages the widths of the two directions, so 2 and 4 give 3 for the whole chain. They must
    // be read before the links are rewritten below.
    const float width = (far->GetSpaceLineWidthToNode(*near) + near->GetSpaceLineWidthToNode(*far)) / 2;

    auto previous = near;
    RoadLink* onward = &link;
    for (int cut = 1; cut <= cuts; ++cut) {
        const auto added = std::make_shared<RoadPoint>();
        added->Point = near->Point + span.Normalized() * (span.Length() / (cuts + 1) * cut);
        added->LineCount = near->LineCount;
        // The link to far is provisional: the next cut redirects it to its own point, and only the
        // last one keeps it. It has to stay second, since onward takes the back of the list.
        added->RoadLinks = {{previous, width}, {far, width}};
        // Marked as used at once, because the pieces are already short enough and need no pass of
        // their own.
        usedRPs.insert(added);
        points.insert(added);
        *onward = {added, width};
        // Points into the new point's list, which must therefore not grow while the chain is being
        // built.
        onward = &added->RoadLinks.back();
        previous = added;
    }
    // The far end still links straight to near; it is redirected to the last added point, so that
    // the way back runs through the same chain.
    const auto back =
        std::ranges::find_if(far->RoadLinks, [&](const RoadLink& each) { return each.Link.lock() == near; });
    if (back != far->RoadLinks.end()) *back = {previous, width};
}

std::vector<std::shared_ptr<RoadMapPoint>> RoadMapPreprocessor::EmitMapPoints() const {
    std::vector<std::shared_ptr<RoadMapPoint>> baked;
    for (const auto& point : points) {
        RoadMapPoint& mapPoint = *baked.emplace_back(std::make_shared<RoadMapPoint>());
        mapPoint.Point = point->Point;
        mapPoint.LineCount = point->LineCount;
        mapPoint.SpeedLimit = point->SpeedLimit;
        for (const RoadLink& link : point->RoadLinks) {
            // A link's index is the position of its target in points, which equals its position in
            // the result because both are filled in the same order. A target that comes fourth
            // gets index 3.
            mapPoint.links.push_back(
                {static_cast<int>(points.find(link.Link.lock()) - points.begin()), link.SpacerLineWidth});
        }
    }
    return baked;
}

}  // namespace Game::Traffic
