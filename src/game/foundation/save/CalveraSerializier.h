#pragma once

#include <string>

#include "game/foundation/save/JsonCodec.h"

namespace Game::GlobalComponent {

/// The tagged JSON text of saved values, camera parameters and dialogs. Untagged text reads as well.
class CalveraSerializier {
public:
    template <class T>
    static std::string JSONSerialize(const T& value) {
        return JsonCodec::Write(value).Tagged(JsonCodec::TagOf<T>()).ToJson();
    }
    /// A value that was put together by hand is written as it stands.
    static std::string JSONSerialize(const JsonValue& value) { return value.ToJson(); }

    /// Both throw JsonError for text that is not JSON.
    static JsonValue JSONDeserialize(const std::string& text) { return JsonValue::Parse(text).Untagged(); }
    template <class T>
    static T JSONDeserialize(const std::string& text) {
        return JsonCodec::Read<T>(JSONDeserialize(text));
    }
};

}  // namespace Game::GlobalComponent
