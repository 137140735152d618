#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Game::Traffic {

class Node;
struct NodeLink;

/// Look-ups for the tools that edit nodes.
class NodeHelper : public Engine::Component {
public:
    static const NodeLink* FindLink(const std::vector<NodeLink>& links,
                                    Engine::Ref<Node> node);  ///< The last match, or null.
};

}  // namespace Game::Traffic
