/*
 * Drives a boss's state graph by hand: a decision that holds names a port, and the node connected
 * to that port becomes the current state. Both transitions share one decision, so they hold at the
 * same moment and only their order picks the target.
 */
#include "game/quests/boss/ai/AIGraph.h"
#include "game/quests/boss/ai/Decision.h"
#include "game/quests/boss/ai/State.h"
#include "game/quests/boss/ai/StateController.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Game::Mission::Boss;
using BossStates = Testing::EngineTest;

TEST_F(BossStates, TargetsFollowThePortsAndTheFirstOneWins) {
    const auto graph = MakeAsset<AI::AIGraph>();
    const auto waiting = graph->AddNode<AI::State>("Waiting");
    const auto first = graph->AddNode<AI::State>("First");
    const auto second = graph->AddNode<AI::State>("Second");
    const auto timeOver = MakeAsset<TimeOverStateDesition>();
    timeOver->time = 1;
    waiting->transitions = {{.decision = timeOver, .truePortName = "a"}, {.decision = timeOver, .truePortName = "b"}};
    waiting->AddPort("a").Connect(first->AddPort("enter"));
    waiting->AddPort("b").Connect(second->AddPort("enter"));

    const auto boss = Spawn<StateController>();
    const auto stateAfter = [&](float seconds) {
        // A transition sets the elapsed time back to 0, so the time under test has to be set after
        // it.
        boss->TransitionToState(waiting);
        boss->stateTimeElapsed = seconds;
        boss->UpdateState();
        return boss->currentState();
    };
    // The limit of 1 has to be exceeded, not just reached.
    EXPECT_TRUE(stateAfter(1) == waiting);
    EXPECT_TRUE(stateAfter(2) == first);
    EXPECT_EQ(boss->stateTimeElapsed, 0);

    // With nothing connected to port "a", its transition is passed over although its decision
    // holds, and the next one is taken.
    waiting->FindPort("a")->Disconnect(*first->FindPort("enter"));
    EXPECT_TRUE(stateAfter(2) == second);
}

}  // namespace
