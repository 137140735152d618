#pragma once

#include <string>
#include <string_view>

#include "game/foundation/save/JsonValue.h"

namespace Game::GlobalComponent {

/// The profile's dialect of JSON. Beyond the standard it has the escapes \a and \0, and the words NaN and Infinity.
/// What it writes is compact and plain ASCII.
class JsonText {
public:
    /// Throws JsonError.
    static JsonValue Read(std::string_view text);
    static std::string Write(const JsonValue& value);
};

}  // namespace Game::GlobalComponent
