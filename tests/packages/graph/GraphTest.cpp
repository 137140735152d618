/*
 * Links and unlinks the ports of two nodes and checks that a node which looks up its follower
 * inside the connection hooks already sees the graph as it stands after the change.
 */
#include "packages/graph/NodeGraph.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Resolves its follower in the connection hooks, as a state of a behaviour graph does.
struct Step : Graph::Node {
    void OnCreateConnection(const Graph::Port&, const Graph::Port&) override { Resolve(); }
    void OnRemoveConnection(const Graph::Port&) override { Resolve(); }

    void Resolve() {
        if (const Graph::Port* port = FindPort("next")) Next = port->ConnectedNode();
    }

    Ref<Graph::Node> Next;
};

using GraphTest = Testing::EngineTest;

TEST_F(GraphTest, TheHooksSeeTheFirstConnectionAsItStandsAfterEachChange) {
    const auto graph = MakeAsset<Graph::NodeGraph>();
    const auto idle = graph->AddNode<Step>("idle");
    const auto chase = graph->AddNode<Step>("chase");
    Graph::Port& next = idle->AddPort("next");
    next.Connect(chase->AddPort("enter"));
    // A second link on the same port does not displace the first, so the follower stays chase.
    // Once chase is unlinked, idle's own port moves up to first place.
    next.Connect(idle->AddPort("enter"));
    EXPECT_TRUE(idle->Next == chase);

    next.Disconnect(*chase->FindPort("enter"));
    EXPECT_TRUE(idle->Next == idle);
    EXPECT_FALSE(chase->FindPort("enter")->IsConnected());
}

}  // namespace
