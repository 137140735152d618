/*
 * Lays out small road nets in code, bakes them into a map and checks the points, lanes, lights and
 * active sectors that come of it, along with the tool that links nodes in a row. Nodes carry the
 * links as they are laid out, while the map holds numbered points, and traffic asks for its route
 * by those points. Nodes that are kept come first in the map in the order given, and the points
 * cut into long links follow, so the tests can name them by index.
 */
#include "engine/render/Camera.h"
#include "game/city/roads/Node.h"
#include "game/city/roads/RoadMap.h"
#include "game/city/roads/RoadMapPreprocessor.h"
#include "game/city/roads/TrafficLight.h"
#include "game/city/sectors/SectorManager.h"
#include "game/city/sectors/StashManager.h"
#include "game/city/tools/CreatNodeLink.h"
#include "game/city/traffic/TrafficManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Game::Traffic;
using Game::GlobalComponent::SectorManager;
using Game::GlobalComponent::StashManager;

class Roads : public Testing::EngineTest {
protected:
    Ref<Node> NodeAt(Vec3 position) {
        const auto node = Spawn<Node>();
        node->Object().SetPosition(position);
        return node;
    }

    Ref<RoadMap> Bake(const std::vector<Ref<Node>>& nodes) {
        // Curing changes the nodes themselves and has to come before the points are built from
        // them.
        RoadMapPreprocessor::CureNodes(nodes);
        const auto map = MakeAsset<RoadMap>();
        map->m_Details = Spawn<RoadMapPreprocessor>()->PrebuildRoadPoints(nodes);
        return map;
    }

    Ref<TrafficLight> Signal(bool redFirst) {
        using enum TrafficLight::TrafficLightColor;
        return Spawn<TrafficLight>([&](TrafficLight& light) {
            light.RedFirst = redFirst;
            // The colours and their lengths are set in the initializer, before the light starts to
            // run.
            light.LightAndObjects = {{Red, 20}, {Yellow, 4}, {Green, 20}};
        });
    }
};

TEST_F(Roads, BakingCutsLongLinksAndDropsNodesThatLeadNowhere) {
    const auto west = NodeAt({}), east = NodeAt({120, 0, 0}), loop = NodeAt({0, 0, 9});
    west->NodeLinks = {{east, 1}};
    east->NodeLinks = {{west, 3}};
    // A node linked only to itself leads nowhere and is dropped.
    loop->NodeLinks = {{loop, 0}};
    const auto map = Bake({west, east, loop});

    // Two nodes remain, and the link of 120 is cut into three pieces of 40, which adds points 2
    // and 3.
    ASSERT_EQ(map->Count(), 4);
    EXPECT_CLOSE(map->Item(2)->Point, Vec3(40, 0, 0), 0.01f);
    EXPECT_CLOSE(map->Item(3)->Point, Vec3(80, 0, 0), 0.01f);
    std::vector<int> targets;
    for (const auto& point : map->m_Details) {
        for (const RoadMapLink& link : point->links) {
            targets.push_back(link.index);
            // The two ends give widths of 1 and 3 for the same road; every piece carries 2, the
            // value halfway between.
            EXPECT_EQ(link.SpacerLineWidth, 2);
        }
    }
    // Read point by point: 0 leads to 2, 1 to 3, 2 to 0 and 3, and 3 to 2 and 1. The road can be
    // driven from end to end both ways, and no link skips a piece.
    EXPECT_EQ(targets, (std::vector{2, 3, 0, 3, 2, 1}));
}

TEST_F(Roads, LanesKeepRightStopShortOfJunctionsAndTurnRoundAtDeadEnds) {
    const auto south = NodeAt({}), junction = NodeAt({0, 0, 40});
    const auto west = NodeAt({-40, 0, 40}), east = NodeAt({40, 0, 40});
    junction->LineCount = 2;
    // The links are named at the junction only, yet the test drives along them in both directions.
    junction->NodeLinks = {{south, 1}, {west, 0}, {east, 0}};
    const auto map = Bake({south, junction, west, east});
    const auto manager = SceneObject::CreateTemplate("Traffic")->AddComponent<TrafficManager>();

    Vec3 start, end;
    manager->CalcTargetPoint(map, map->Item(0), map->Item(1), 1, start, end);
    EXPECT_CLOSE(start, Vec3(2.5f, 0.5f, 0), 0.01f);
    // Going along +z, the right-hand side is +x, hence 2.5. The lane ends at 34, which is 6 before
    // the middle of the junction at 40.
    EXPECT_CLOSE(end, Vec3(2.5f, 0.5f, 34), 0.01f);

    auto from = map->Item(1), to = map->Item(0);
    int line = 1;
    // GetNextRoute moves from, to and line on in place, so each call starts where the last one
    // ended. South is a dead end, and the only way on is back to the junction.
    manager->GetNextRoute(map, from, to, line);
    EXPECT_EQ(to, map->Item(1));
    manager->GetNextRoute(map, from, to, line);
    // West or east are both right here; going straight back to south is not.
    EXPECT_NE(to, map->Item(0));
}

TEST_F(Roads, ALightEnabledLateInAPassKeepsTheSharedClock) {
    using enum TrafficLight::TrafficLightColor;
    const auto early = Signal(true), crossing = Signal(false);
    RunSeconds(21);
    // Switched on 21 seconds after the others. Starting its own count now would put it out of step
    // with the early light at the checks below.
    const auto late = Signal(true);
    for (const auto expected : {Green, Green, Yellow, Red}) {  // At 26, 31, 36 and 41 seconds.
        RunSeconds(5);
        EXPECT_EQ(early->CurrentColor(), expected);
        EXPECT_EQ(late->CurrentColor(), expected);
    }
    // The light that does not begin with red shows green while the other two are red.
    EXPECT_EQ(crossing->CurrentColor(), Green);
}

TEST_F(Roads, SectorsReachAheadOfAFastCameraAndTheStashFollows) {
    const auto camera = Spawn<Camera>([](Camera& added) { added.Object().SetTag(Camera::MainTag); });
    // One node lies 60 behind the camera and the other 340 ahead of it.
    camera->Object().SetPosition({10, 0, 50});
    const auto sectors = Spawn<SectorManager>();
    const auto behind = NodeAt({-50, 0, 50}), ahead = NodeAt({350, 0, 50});
    Spawn<StashManager>([&](StashManager& stash) { stash.ObjectsToManage = {behind->Object(), ahead->Object()}; });
    RunFrames(2);
    EXPECT_EQ(sectors->GetAroundSectors(0), (std::vector{10, 1, 11, 0}));
    EXPECT_FALSE(ahead->Object().IsActive());

    // Moves 20 per second in steps of one frame, so the sectors see a steady speed and not a jump.
    while (camera->Object().Position().x < 150) {
        camera->Object().Translate({20 * FrameTime, 0, 0});
        RunFrames();
    }
    EXPECT_EQ(sectors->GetAllActiveSectors().size(), 13u);
    // At x = 150 both nodes are 200 away, so distance cannot tell them apart; the direction of
    // travel makes the difference.
    EXPECT_TRUE(ahead->Object().IsActive());
    EXPECT_FALSE(behind->Object().IsActive());

    sectors->PlayerDieEvent();
    // The camera stands still now, so the reach ahead has to be given up. That takes a while,
    // which is why the test waits for it, first for the node and then for the count to fall from
    // 13 to 10.
    EXPECT_TRUE(RunUntil([&] { return !ahead->Object().IsActive(); }));
    EXPECT_TRUE(RunUntil([&] { return sectors->GetAllActiveSectors().size() == 10; }));
}

}  // namespace

TEST_F(Roads, TheChainToolLinksARowIntoARingAndAShortOrMisnamedRowAsFarAsItGoes) {
    // The names of the nodes under the tool, and the positions in the row of the nodes that each one links to.
    struct Row {
        std::vector<std::string> names;
        std::vector<std::vector<int>> links;
    };
    // In the full row the inner nodes link to both neighbours, while the last links to the first
    // alone and closes the ring. A single node gets no link, not even to itself. Names without
    // numbers are still linked in the order of the children.
    const std::vector<Row> rows{
        {{"Node (0)", "Node (1)", "Node (2)", "Node (3)"}, {{1}, {0, 2}, {1, 3}, {0}}},
        {{"Node (0)"}, {{}}},
        {{"Kerb", "Corner"}, {{1}, {0}}},
    };
    for (const Row& row : rows) {
        const auto tool = Spawn<CreatNodeLink>();
        for (const std::string& name : row.names) tool->Object().AddChild(name)->AddComponent<Node>();
        tool->GetLinks();
        ASSERT_EQ(tool->nodeList.size(), row.names.size());
        for (std::size_t index = 0; index < row.names.size(); ++index) {
            std::vector<int> linked;
            for (const auto& target : tool->nodeList[index]->Links) {
                // Turns a link into its place in the row. A target outside the list would give the
                // length of the list, which matches no expected entry.
                linked.push_back(static_cast<int>(std::ranges::find(tool->nodeList, target) - tool->nodeList.begin()));
            }
            EXPECT_EQ(linked, row.links[index]) << row.names.front() << " row, node " << index;
        }
    }
}
