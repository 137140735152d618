#pragma once

#include <string>
#include <vector>

#include "packages/graph/Node.h"

namespace Graph {

/// An asset that holds connected nodes. Fill a node in before connecting it, since its hooks run inside `Connect`:
///
///     const auto idle = graph->AddNode<State>("Idle");
///     const auto chase = graph->AddNode<State>("Chase");
///     idle->AddPort("seen").Connect(chase->AddPort("enter"));
class NodeGraph : public Engine::Asset {
public:
    std::vector<Engine::Ref<Node>> Nodes;

    template <class T>
    Engine::Ref<T> AddNode(std::string name) {
        const auto node = Engine::MakeAsset<T>(std::move(name));
        Nodes.push_back(node);
        return node;
    }
};

}  // namespace Graph
