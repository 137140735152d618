/*
 * Answers queries on a node's own outgoing links: which nodes they lead to, and how wide the
 * spacer towards one of them is.
 */
#include "game/city/roads/Node.h"

namespace Game::Traffic {

using namespace Engine;

std::vector<Ref<Node>> Node::GetLinkedNodesList() const {
    std::vector<Ref<Node>> nodes;
    for (const NodeLink& link : NodeLinks) nodes.push_back(link.Link);
    return nodes;
}

float Node::GetSpaceLineWidthToNode(Ref<Node> node) const {
    for (const NodeLink& link : NodeLinks) {
        // The first match wins if a node is linked twice. A result of 0 can mean a zero width as
        // well as no link.
        if (link.Link == node) return link.SpacerLineWidth;
    }
    return 0;
}

}  // namespace Game::Traffic
