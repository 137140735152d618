#include "game/foundation/updates/ManagerUpdateDispatcher.h"

namespace Kr::Scripts {

namespace {

/// An error ends the pass and leaves the rest for the next one.
void Drain(std::deque<ManagerUpdateDispatcher::Action>& queue) {
    while (!queue.empty()) {
        const auto action = std::move(queue.front());
        queue.pop_front();
        action();
    }
}

}  // namespace

void ManagerUpdateDispatcher::Post(Action action) {
    const std::lock_guard lock(actionCallBackLock);
    actionCallBack.push_back(std::move(action));
}

void ManagerUpdateDispatcher::AfterFrame() {
    Drain(actions);
    const std::lock_guard lock(actionCallBackLock);
    Drain(actionCallBack);
}

}  // namespace Kr::Scripts
