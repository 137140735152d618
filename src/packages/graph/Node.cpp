/*
 * Stores each connection twice, once in either port, as the other end's node and port name.
 */
#include "packages/graph/Node.h"

#include "engine/core/Containers.h"

using namespace Engine;

namespace Graph {

Ref<Node> Port::GetNode() const {
    return node;
}

Ref<Node> Port::ConnectedNode() const {
    return links.empty() ? nullptr : links.front().Target;
}

Port::Link Port::LinkToThis() const {
    return {node, name};
}

void Port::Connect(Port& input) {
    if (Contains(links, input.LinkToThis())) return;
    links.push_back(input.LinkToThis());
    input.links.push_back(LinkToThis());
    // Both links are in place before either hook runs, so a hook already finds the two ports
    // connected.
    node->OnCreateConnection(*this, input);
    input.node->OnCreateConnection(*this, input);
}

void Port::Disconnect(Port& other) {
    // Without a link to `other` nothing changes and neither hook runs.
    if (!RemoveFirst(links, other.LinkToThis())) return;
    RemoveFirst(other.links, LinkToThis());
    node->OnRemoveConnection(*this);
    other.node->OnRemoveConnection(other);
}

Port* Node::FindPort(const std::string& name) {
    for (Port& port : ports) {
        if (port.Name() == name) return &port;
    }
    return nullptr;
}

Port& Node::AddPort(const std::string& name) {
    Port* const existing = FindPort(name);
    // The list keeps this reference valid when more ports are added.
    return existing ? *existing : ports.emplace_back(*this, name);
}

}  // namespace Graph
