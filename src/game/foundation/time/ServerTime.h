#pragma once

#include <cstdint>
#include <string>

#include "engine/system/DateTime.h"

/// The time server's answer, and the text in which its times are stored.
struct ServerTime {
    int code = 0;
    std::int64_t message = 0;  ///< Milliseconds since the start of 2022, UTC.

    // The readers give local times, and throw for a text of another form.
    static Engine::DateTime FromResponse(const std::string& response);
    static Engine::DateTime FromStamp(const std::string& stamp);
    static std::string ToStamp(const Engine::DateTime& time);
};
