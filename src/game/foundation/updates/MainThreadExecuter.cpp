/*
 * Runs queued work in order, a few items per frame, from one instance that lasts across scenes.
 */
#include "game/foundation/updates/MainThreadExecuter.h"

namespace Game::GlobalComponent {

void MainThreadExecuter::WhenAwake() {
    if (instance) {
        Engine::Destroy(Object());
        return;
    }
    Object().KeepAcrossScenes();
    instance = this;
}

void MainThreadExecuter::EachFrame() {
    for (int run = 0; run < RunsPerFrame && !runnables.empty(); ++run) {
        const Runnable runnable = std::move(runnables.front());
        // Taken off before the call, so an error in the runnable does not leave it queued to run
        // again.
        runnables.pop_front();
        runnable();
    }
}

}  // namespace Game::GlobalComponent
