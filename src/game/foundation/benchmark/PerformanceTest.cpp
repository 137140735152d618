/*
 * Marks a test as ended before raising the event, so handlers already read IsEnd as true.
 */
#include "game/foundation/benchmark/PerformanceTest.h"

namespace Game::GlobalComponent {

void PerformanceTest::CallEndTestingEvent(float result, Engine::Ref<PerformanceTest> test) {
    IsEnd = true;
    EndTestingEvent.Raise(result, test);
}

}  // namespace Game::GlobalComponent
