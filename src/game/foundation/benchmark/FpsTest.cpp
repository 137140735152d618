/*
 * Counts frames until DetectingTime runs out, then scores the average rate against MaxFps.
 */
#include "game/foundation/benchmark/FpsTest.h"

#include "engine/core/Time.h"

namespace Game::GlobalComponent {

void FpsTest::Init() {
    isInit = true;
    timer = DetectingTime;
}

void FpsTest::EachFrame() {
    if (!isInit) return;
    timer -= Engine::Time::Delta();
    if (timer <= 0) {
        isInit = false;
        absFps = fpsCounter / DetectingTime;
        EndTesting();
    }
    ++fpsCounter;
}

void FpsTest::EndTesting() {
    // At 29 frames per second against 58, the score is half of FullScore.
    Result = absFps * FullScore / MaxFps;
    CallEndTestingEvent(Result, this);
}

}  // namespace Game::GlobalComponent
