/*
 * Checks that a routine waiting for an animation message ends on that message from the given
 * object, or at its time limit. A one-second clip and its state raise the messages on a door,
 * while several waits run side by side.
 */
#include "packages/animation_messages/AnimationMessages.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipBuilder.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace AnimationMessages;

namespace {

using AnimationMessagesTest = Testing::EngineTest;

TEST_F(AnimationMessagesTest, AWaitEndsOnItsOwnMessageOrAtItsLimit) {
    const auto graph = AnimationGraph::Playing(ClipBuilder("Door", 1).Call(0.2f, "Message", "Creak").Build());
    graph->FindState("Door")->With<RaiseInState>("DoorClose", 0.6f);
    const auto door = Spawn<Relay>();
    door->Object().AddComponent<Animator>()->SetGraph(graph);

    const RoutineHandle creak = door->StartRoutine(WaitFor("Creak", door->Object(), 5));
    const RoutineHandle close = door->StartRoutine(WaitFor("DoorClose", door->Object(), 5));
    const RoutineHandle stranger = door->StartRoutine(WaitFor("DoorClose", SceneObject::Create(), 1));
    door->StartRoutine(WaitFor("DoorClose", door->Object(), 5)).Stop();

    // The waits end one per round: Creak comes at 0.2 and is gone by 0.4, DoorClose at 0.6 by 0.8,
    // and the wait on a silent object reaches its limit of 1 by 1.2.
    for (const RoutineHandle& wait : {creak, close, stranger}) {
        EXPECT_TRUE(wait.IsRunning());
        RunSeconds(0.4f);
        EXPECT_FALSE(wait.IsRunning());
    }
}

}  // namespace
