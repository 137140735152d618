#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Graph {

class Node;

/// A named end of a node's connections.
class Port {
public:
    Port(Node& owner, std::string portName) : node(&owner), name(std::move(portName)) {}

    const std::string& Name() const { return name; }
    Engine::Ref<Node> GetNode() const;
    bool IsConnected() const { return !links.empty(); }
    /// The node at the other end of the first connection, or none.
    Engine::Ref<Node> ConnectedNode() const;

    /// Connects this output to an input, then tells both nodes. Connecting twice changes nothing.
    void Connect(Port& input);
    void Disconnect(Port& other);

private:
    struct Link {
        Engine::Ref<Node> Target;
        std::string PortName;

        bool operator==(const Link&) const = default;
    };

    Link LinkToThis() const;

    Node* node;
    std::string name;
    std::vector<Link> links;
};

/// One node of a `NodeGraph`. A subclass gives the connections their meaning.
class Node : public Engine::Asset {
public:
    Node() = default;
    Node(const Node&) = delete;

    /// Null when there is no such port.
    Port* FindPort(const std::string& name);
    /// The port of that name, which is made if need be.
    Port& AddPort(const std::string& name);

    /// What the node offers on one of its ports.
    virtual Engine::Ref<Engine::Referent> GetValue(const Port& /*port*/) { return nullptr; }
    virtual void OnCreateConnection(const Port& /*from*/, const Port& /*to*/) {}
    virtual void OnRemoveConnection(const Port& /*port*/) {}

private:
    std::list<Port> ports;  // A list, so that a port stays where it is when another is added.
};

}  // namespace Graph
