#pragma once

#include <functional>

namespace Services {

/// The services' own queue. Every answer of a service comes through it: on the main thread, after the request has
/// returned, and whatever the time scale.
class MainThread {
public:
    /// An error in the work is logged and ends only that work.
    static void Post(std::function<void()> work);
};

}  // namespace Services
