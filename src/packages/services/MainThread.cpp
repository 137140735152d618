/*
 * Collects posted work and runs it in the frame's tween phase.
 */
#include "packages/services/MainThread.h"

#include <utility>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace Services {
namespace {

std::vector<std::function<void()>> queue;

void RunQueue() {
    // Empties the queue before running it, so work posted meanwhile waits for the next run and
    // cannot disturb the loop.
    for (const auto& work : std::exchange(queue, {})) Shielded(nullptr, "a service's answer", work);
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    [[maybe_unused]] static const bool joined = (Frame::Join(Phase::Tween, RunQueue), true);
    queue.push_back(std::move(work));
}

}  // namespace Services
