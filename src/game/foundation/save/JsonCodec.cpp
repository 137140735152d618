/*
 * Holds the codec's helpers that need no template: the dotted type name, in which A::B becomes
 * A.B, and the check of a value's kind before its items are read.
 */
#include "game/foundation/save/JsonCodec.h"

#include "engine/core/Log.h"
#include "engine/system/Text.h"

namespace Game::GlobalComponent::JsonCodec {

std::string QualifiedName(const std::type_info& type) {
    return Engine::Text::Replace(Engine::TypeName(type), "::", ".");
}

void Expect(const JsonValue& json, JsonValue::Kind kind) {
    if (json.Is != kind) throw JsonError("The value has another shape than the kind asked for");
}

}  // namespace Game::GlobalComponent::JsonCodec
