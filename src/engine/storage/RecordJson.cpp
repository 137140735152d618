/*
 * Parses and prints JSON text, and turns failures into `Mismatch`.
 */
#include "engine/storage/RecordJson.h"

#include <fmt/format.h>

namespace Engine::RecordJson {

Json ParseJson(std::string_view text) {
    // Copying and writing a value recurse, so a hostile text must not nest without limit.
    constexpr int DeepestNesting = 128;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestNesting) {
            throw Mismatch("the text is nested too deeply");
        }
        return true;
    };
    // With exceptions off, bad syntax yields a discarded value, which is tested below; the
    // `Mismatch` thrown by the callback still gets through.
    Json json = Json::parse(text, limitDepth, false);
    if (json.is_discarded()) {
        throw Mismatch("the text is not JSON");
    }
    return json;
}

std::string JsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Simple values are quoted in the message, but lists and objects only by type, which keeps it
// short.
void Detail::Expect(bool holds, const char* what, const Json& found) {
    if (!holds) {
        throw Mismatch(
            fmt::format("expected {}, found {}", what, found.is_primitive() ? JsonText(found) : found.type_name()));
    }
}

}  // namespace Engine::RecordJson
