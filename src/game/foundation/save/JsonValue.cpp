/*
 * Builds, converts and searches JsonValue trees, leaving their text form to JsonText. The As
 * methods pass what they cannot answer directly on to AsDouble, where null, lists and objects end
 * in a JsonError. Tagged adds a type name to a value, Tag reads it and Untagged strips it.
 */
#include "game/foundation/save/JsonValue.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>

#include "engine/system/Text.h"
#include "game/foundation/save/JsonText.h"

namespace Game::GlobalComponent {

using Engine::Text::ParseBool;
using Engine::Text::ParseDouble;
using Engine::Text::ParseInt64;

namespace {

constexpr const char* TypeMember = "$type";
constexpr const char* ContentMember = "$content";

template <class T>
T Converted(std::optional<T> value) {
    if (!value) throw JsonError("The value cannot be read as the kind asked for");
    return *value;
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2. The upper limit,
// 2^63, is excluded because the largest integer is one less and the cast would be undefined; NaN
// fails both comparisons.
std::optional<std::int64_t> NearestInteger(double number) {
    constexpr double Limit = 0x1p63;
    const double rounded = std::nearbyint(number);
    if (rounded >= -Limit && rounded < Limit) return static_cast<std::int64_t>(rounded);
    return std::nullopt;
}

}  // namespace

// The trip through text drops the noise of widening: 0.1f becomes 0.1, not 0.10000000149. The
// largest float is left alone because seven digits would change it.
JsonValue JsonValue::OfSingle(float value) {
    if (!std::isfinite(value) || std::abs(value) == std::numeric_limits<float>::max()) return OfDouble(value);
    return OfDouble(Converted(ParseDouble(fmt::format("{:.7g}", value))));
}

JsonValue JsonValue::Parse(const std::string& text) {
    return JsonText::Read(text);
}

std::string JsonValue::ToJson() const {
    return JsonText::Write(*this);
}

// The first of several equal names wins. The pointer leads into Items, so adding a member may
// invalidate it.
const JsonValue* JsonValue::Find(std::string_view name) const {
    const auto found = std::ranges::find(Names, name);
    return found == Names.end() ? nullptr : &Items[found - Names.begin()];
}

void JsonValue::AddMember(std::string name, JsonValue value) {
    Names.push_back(std::move(name));
    Items.push_back(std::move(value));
}

bool JsonValue::AsBool() const {
    if (Is == Kind::Bool) return Flag;
    return Is == Kind::Text ? Converted(ParseBool(Text)) : AsDouble() != 0;
}

// Integers skip the detour through double, which would lose exactness beyond 2^53.
std::int64_t JsonValue::AsInteger() const {
    if (Is == Kind::Integer) return Integer;
    return Converted(Is == Kind::Text ? ParseInt64(Text) : NearestInteger(AsDouble()));
}

double JsonValue::AsDouble() const {
    if (Is == Kind::Number) return Number;
    if (Is == Kind::Integer) return static_cast<double>(Integer);
    if (Is == Kind::Bool) return Flag ? 1 : 0;
    return Converted(Is == Kind::Text ? ParseDouble(Text) : std::nullopt);
}

std::string JsonValue::AsText() const {
    if (Is == Kind::Text) return Text;
    if (Is == Kind::Bool) return Flag ? "True" : "False";
    return Is == Kind::Integer ? std::to_string(Integer) : Engine::Text::Shortest(AsDouble());
}

// The text "a" tagged "T" becomes {"$content":"a","$type":"T"}.
JsonValue JsonValue::Tagged(const std::string& type) const {
    if (IsNull()) return {};
    JsonValue tagged = Is == Kind::Object ? *this : NewObject();
    if (Is != Kind::Object) tagged.AddMember(ContentMember, *this);
    tagged.AddMember(TypeMember, OfText(type));
    return tagged;
}

JsonValue JsonValue::Untagged() const {
    if (const JsonValue* content = Find(ContentMember)) return content->Untagged();
    // Scalars must leave here, as the copy below takes over only the kind and the items.
    if (Items.empty()) return *this;
    JsonValue plain{.Is = Is};
    for (std::size_t index = 0; index < Items.size(); ++index) {
        if (Is == Kind::List) {
            plain.Items.push_back(Items[index].Untagged());
        } else if (Names[index] != TypeMember) {
            plain.AddMember(Names[index], Items[index].Untagged());
        }
    }
    return plain;
}

std::string JsonValue::Tag() const {
    const JsonValue* tag = Find(TypeMember);
    return tag ? tag->Text : std::string();
}

}  // namespace Game::GlobalComponent
