/*
 * Asks for a taxi fare on a street where none can be offered and checks that nothing is left over.
 * A fare needs a waypoint fit for a pick-up and then a goal far enough from it; one test fails at
 * the first need and the other at the second. The number of fit waypoints shows which of the two
 * was reached.
 */
#include <algorithm>

#include "game/npc/body/HumanoidNPC.h"
#include "game/quests/taxi/PickUpPoint.h"
#include "game/quests/taxi/QuestTaxi.h"
#include "game/quests/taxi/StartQuestEvent.h"
#include "game/quests/taxi/TaxiGoalPoint.h"
#include "packages/events/Bus.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/WaypointGraph.h"
#include "support/EngineTest.h"
#include "support/PhysicsStage.h"

using namespace Engine;
using namespace Kr::Scripts;

namespace {

/// A taxi stand by a hundred metres of pavement, which is too short a street for any ride.
class TaxiFareDraw : public Testing::EngineTest {
protected:
    // The taxi and the stand are made by their initialisers before this body runs, so the taxi can
    // be given its prefabs here.
    TaxiFareDraw() {
        const auto graph = MakeAsset<Waypoints::WaypointGraph>();
        // The lane is 100 long with a waypoint every 10, which makes 11 of them, both ends
        // included.
        graph->AddLane({{0, 0, 0}, {0, 0, 100}}, {Waypoints::AgentKind::Human}, 10);
        Spawn<Waypoints::TrafficSystem>([&](Waypoints::TrafficSystem& system) {
            system.Graph = graph;
            system.Camera = Testing::MakeObjectAt({0, 1, 0});
        });
        taxi->pickUpPrefab = SceneObject::CreateTemplate("Pick-up");
        taxi->pickUpPrefab->AddComponent<PickUpPoint>();
        taxi->destinationPrefab = SceneObject::CreateTemplate("Goal");
        taxi->destinationPrefab->AddComponent<TaxiGoalPoint>();
        taxi->pricePerKlm = 2;
    }

    /// Drives up to the stand and accepts a fare, as the stand's pop-up does.
    void AskForAFare() {
        // Lets the newly spawned objects start before the events are raised, so that the taxi is
        // there to hear them.
        RunFrames();
        ::Events::Bus::Raise(TriggerQuestRegion{QuestType::TAXI, true, stand});
        ::Events::Bus::Raise(StartQuestEvent{QuestType::TAXI});
        RunFrames();
    }

    // Looks at the fare's own state and also at the scenes, since a draw that was given up halfway
    // could report no fare and still leave a point or a passenger standing.
    void ExpectNoFare() const {
        EXPECT_FALSE(QuestTaxi::HasFare());
        EXPECT_EQ(QuestTaxi::TotalPrice(), 0);
        EXPECT_FALSE(taxi->IsPlaying());
        EXPECT_EQ(QuestTaxi::currentQuestState(), QuestTaxiState::NONE);
        EXPECT_TRUE(FindAllInScenes<PickUpPoint>().empty());
        EXPECT_TRUE(FindAllInScenes<TaxiGoalPoint>().empty());
        EXPECT_TRUE(FindAllInScenes<Game::Enemy::HumanoidNPC>().empty());
    }

    // Counts with the taxi's own check for a pick-up, so the figure follows the rule that the draw
    // itself uses.
    int Kerbs() const {
        const auto& all = Waypoints::TrafficSystem::Instance()->AllWaypoints();
        return static_cast<int>(
            std::ranges::count_if(all, [&](const auto& point) { return taxi->IsValidPointPickUp(point); }));
    }

    Ref<QuestTaxi> taxi = Spawn<QuestTaxi>();
    Ref<SceneObject> stand = Testing::MakeObjectAt({3, 0, 50});
};

// Nothing in this scene is tagged as road, so all the waypoints are turned down.
TEST_F(TaxiFareDraw, NoKerbToPullUpAtOffersNothing) {
    AskForAFare();
    EXPECT_EQ(Kerbs(), 0);
    ExpectNoFare();
}

TEST_F(TaxiFareDraw, APickUpWithNoGoalFarEnoughOffersNothingAndLeavesNothing) {
    // Road along the east side of the pavement: every waypoint between the ends is a kerb.
    Testing::MakeBlock({5, -0.5f, 50}, {8, 1, 120})->Object().SetTag("Road");
    AskForAFare();
    // The two ends drop out of the 11 waypoints. With 9 pick-ups to choose from, it can only be
    // the goal that is lacking.
    EXPECT_EQ(Kerbs(), 9);
    ExpectNoFare();
}

}  // namespace
