#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/system/DateTime.h"

/// Times that come from outside the game.
class TimeExtension {
public:
    static inline std::string TimeServiceHost = "http://localhost";

    static Engine::DateTime UnixTimeStampToDateTime(double seconds);
    /// Asks the time service. One of the callback's two texts is empty.
    static Engine::Routine GetNetTime(std::function<void(const std::string& response, const std::string& error)> done);
};
