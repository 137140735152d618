#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Formatting, parsing and editing of UTF-8 text. Nothing here depends on the system's locale.
namespace Engine::Text {

/// Writes a number by a pattern, rounding halves away from zero.
///  - "D2": a whole number of at least two digits. "F1": one decimal. "N0": grouped. "C2": grouped, after "$".
///  - A picture such as "0.00", "00", ".0#" or "#,##0": `0` is a digit that is always written and `#` one that may be
///    left out. A comma between digits groups thousands, and each comma after the whole digits divides by 1000.
///    What stands before and after the picture is copied: "0,.#K" writes 1500 as "1.5K".
std::string Number(double value, std::string_view pattern);

/// The shortest text that reads back as the same number: "0.1", "3".
std::string Shortest(float value);
std::string Shortest(double value);

/// One value handed to `Format`.
class Argument {
public:
    template <std::integral Whole>
    Argument(Whole whole) : value(static_cast<std::int64_t>(whole)) {}
    Argument(bool flag) : value(std::string(flag ? "True" : "False")) {}
    Argument(float number) : value(number) {}
    Argument(double number) : value(number) {}
    Argument(const char* text) : value(std::string(text)) {}
    Argument(std::string_view text) : value(std::string(text)) {}
    Argument(std::string text) : value(std::move(text)) {}

    /// A number is written by the pattern when there is one; a text ignores it.
    std::string ToText(std::string_view pattern = {}) const;

private:
    std::variant<std::int64_t, float, double, std::string> value;
};

std::string FormatList(std::string_view pattern, std::span<const Argument> arguments);

/// Fills the places "{0}" and "{1:D2}" of a text that comes from content or a translation; "{{" and "}}" are braces.
/// A place without an argument stays as it is written. For a pattern fixed in code, fmt does as well.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    const std::initializer_list<Argument> arguments{Argument(values)...};
    return FormatList(pattern, {arguments.begin(), arguments.size()});
}

// The whole text must be the number, apart from blanks around it. One that does not fit its type is no number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

// Case is changed for Latin letters, accented ones included, and for Cyrillic.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
std::string Trim(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Replaces every occurrence. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// The code points of a text. A malformed byte reads as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

}  // namespace Engine::Text
