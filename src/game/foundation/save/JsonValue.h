#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::GlobalComponent {

/// The text is not JSON, or its value cannot be read as the kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that keeps the order of members and exact integers, written in the profile's own text form.
struct JsonValue {
    enum class Kind { Null, Bool, Integer, Number, Text, List, Object };

    Kind Is = Kind::Null;
    bool Flag = false;
    std::int64_t Integer = 0;
    double Number = 0.0;
    std::string Text;
    std::vector<JsonValue> Items;    ///< The elements of a list, or the values of an object's members.
    std::vector<std::string> Names;  ///< An object's member names, index for index with Items.

    static JsonValue OfBool(bool value) { return {.Is = Kind::Bool, .Flag = value}; }
    static JsonValue OfInteger(std::int64_t value) { return {.Is = Kind::Integer, .Integer = value}; }
    static JsonValue OfDouble(double value) { return {.Is = Kind::Number, .Number = value}; }
    /// Rounded to seven significant digits.
    static JsonValue OfSingle(float value);
    static JsonValue OfText(std::string value) { return {.Is = Kind::Text, .Text = std::move(value)}; }
    static JsonValue NewList() { return {.Is = Kind::List}; }
    static JsonValue NewObject() { return {.Is = Kind::Object}; }

    /// Keeps type tags as ordinary members. Throws JsonError, also for the empty text.
    static JsonValue Parse(const std::string& text);
    std::string ToJson() const;

    bool IsNull() const { return Is == Kind::Null; }
    /// Null when this is no object or has no such member.
    const JsonValue* Find(std::string_view name) const;
    void AddMember(std::string name, JsonValue value);

    // Numbers, booleans and texts convert into one another where that makes sense; anything else throws JsonError.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    std::string AsText() const;

    /// This value with a "$type" member, wrapped as "$content" when it is no object. Null stays null.
    JsonValue Tagged(const std::string& type) const;
    /// This value with every tag and wrapper taken off, at any depth.
    JsonValue Untagged() const;
    /// Empty when it carries no tag.
    std::string Tag() const;
};

}  // namespace Game::GlobalComponent
