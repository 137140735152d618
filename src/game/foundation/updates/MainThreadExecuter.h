/*
 * Declares a first-in, first-out queue of callbacks, emptied step by step by EachFrame.
 */
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "engine/core/Component.h"

namespace Game::GlobalComponent {

/// Spreads queued work over frames.
class MainThreadExecuter : public Engine::Component {
public:
    using Runnable = std::function<void()>;

    // The most that one frame runs: 12 waiting items take three frames, as 5, 5 and 2.
    int RunsPerFrame = 5;

    static Engine::Ref<MainThreadExecuter> Instance() { return instance; }
    void Run(Runnable runnable) { runnables.push_back(std::move(runnable)); }

    void WhenAwake() override;
    void EachFrame() override;

private:
    // Null until the first component wakes, so Instance() can return null.
    static inline Engine::Ref<MainThreadExecuter> instance;
    std::deque<Runnable> runnables;
};

}  // namespace Game::GlobalComponent
