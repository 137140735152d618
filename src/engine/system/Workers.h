#pragma once

#include <functional>

namespace Engine {

/// Runs work off the main thread. A task must not touch the scene, the log or anything else of the engine.
class Workers {
public:
    /// Starts the task and forgets it. An exception ends only that task.
    static void Run(std::function<void()> task);
};

}  // namespace Engine
