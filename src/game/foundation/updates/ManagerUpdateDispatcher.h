#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <utility>

#include "game/foundation/singletons/Singleton.h"

namespace Kr::Scripts {

/// Runs deferred actions after the frame, and hosts routines for objects that may go inactive.
class ManagerUpdateDispatcher : public OmbrixEngine::Core::Singleton<ManagerUpdateDispatcher> {
public:
    using Action = std::function<void()>;

    /// Runs the action after this frame. Main thread only.
    void Enqueue(Action action) { actions.push_back(std::move(action)); }
    /// The same from any thread.
    static void Post(Action action);

    void AfterFrame() override;

private:
    static inline std::deque<Action> actionCallBack;
    static inline std::recursive_mutex actionCallBackLock;
    std::deque<Action> actions;
};

}  // namespace Kr::Scripts
