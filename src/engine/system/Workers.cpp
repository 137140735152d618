#include "engine/system/Workers.h"

#include <chrono>
#include <future>
#include <vector>

namespace Engine {
namespace {

/// A future waits for its task when it is destroyed, and keeps the task's exception to itself.
std::vector<std::future<void>> tasks;

}  // namespace

void Workers::Run(std::function<void()> task) {
    std::erase_if(tasks, [](const std::future<void>& started) {
        return started.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    tasks.push_back(std::async(std::launch::async, std::move(task)));
}

}  // namespace Engine
