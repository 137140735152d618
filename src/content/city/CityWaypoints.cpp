/*
 * Builds one waypoint graph that holds both the car lanes and the footways. Cars get a lane each
 * way on every road, linked across the junctions; walkers get two rings round each block inside
 * the ring road. Nothing here links cars' waypoints to walkers', or one block's rings to
 * another's.
 */
#include "content/city/CityWaypoints.h"

#include "content/city/CityPlan.h"

namespace Content {

using namespace Engine;
using namespace CityPlan;
using Waypoints::AgentKind;
using Waypoints::WaypointGraph;

namespace {

// Metres.
constexpr float CarSpacing = 12;
constexpr float WalkSpacing = 9;
constexpr float OuterWalkInset = 1.4f;  ///< Near enough to the kerb for a taxi to call.
constexpr float InnerWalkInset = 2.8f;

void AddCarLanes(WaypointGraph& graph) {
    struct Carriageway {
        int From;
        int To;
        WaypointGraph::Lane Lane;
    };
    std::vector<Carriageway> carriageways;
    for (const Road& road : Roads()) {
        for (const auto& [from, to] : {std::pair(road.From, road.To), std::pair(road.To, road.From)}) {
            const Vec3 start = Junctions()[from].Position;
            const Vec3 end = Junctions()[to].Position;
            // Lanes stop 8.4 m short of the junction's middle, which is 2.4 m before the crossing
            // road's kerb line, and leave the junction itself to the links.
            const Vec3 ahead = (end - start).Normalized() * (RoadWidth * 0.7f);
            const Vec3 right = Vec3::Cross(Vec3::Up, ahead).Normalized() * LaneOffset;
            carriageways.push_back({from, to,
                                    graph.AddLane({start + ahead + right, end - ahead + right},
                                                  {AgentKind::Car, AgentKind::GPS}, CarSpacing)});
        }
    }
    // Linking waits until all lanes exist. An arriving lane leads into each lane that leaves the
    // same junction, except the one straight back.
    for (const Carriageway& in : carriageways) {
        for (const Carriageway& out : carriageways) {
            if (in.To == out.From && out.To != in.From) graph.Link(in.Lane.Last, out.Lane.First);
        }
    }
}

/// Waypoints at the same stations round the block, whatever the inset, so that two rings pair up.
std::vector<int> AddRing(WaypointGraph& graph, const Block& block, float inset) {
    const Rect ring = Inset(block.Outline, inset);
    const Vec2 corners[] = {ring.Min(), {ring.x, ring.Max().y}, ring.Max(), {ring.Max().x, ring.y}};
    std::vector<int> waypoints;
    for (int side = 0; side < 4; ++side) {
        // Steps are counted on the block's outline, not on the inset ring, so both rings get equal
        // numbers: a 68 m side gives 8 steps, 32 waypoints a ring. Step 0 is the corner, and the
        // far corner is left to the next side.
        const int steps = Math::CeilToInt((side % 2 ? block.Outline.Width : block.Outline.Height) / WalkSpacing);
        for (int step = 0; step < steps; ++step) {
            const Vec2 point = Vec2::Lerp(corners[side], corners[(side + 1) % 4],
                                          static_cast<float>(step) / static_cast<float>(steps));
            waypoints.push_back(graph.Add(OnLand(point), {AgentKind::Human}));
        }
    }
    return waypoints;
}

void AddWalkingLanes(WaypointGraph& graph, const Block& block) {
    const std::vector<int> outer = AddRing(graph, block, OuterWalkInset);
    const std::vector<int> inner = AddRing(graph, block, InnerWalkInset);
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        graph.Link(outer[i], outer[next]);
        // Rings are laid clockwise seen from above with north up, so the outer one is walked
        // clockwise and the inner one the other way.
        graph.Link(inner[next], inner[i]);
        graph.LinkSideBySide({outer[i], outer[i]}, {inner[i], inner[i]});
    }
}

}  // namespace

Ref<WaypointGraph> MakeCityWaypoints() {
    const auto graph = MakeAsset<WaypointGraph>("City waypoints");
    AddCarLanes(*graph);
    for (const Block& block : Blocks()) {
        if (!block.IsEdge()) AddWalkingLanes(*graph, block);
    }
    return graph;
}

}  // namespace Content
