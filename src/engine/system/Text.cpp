#include "engine/system/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine::Text {
namespace {

constexpr std::string_view Blanks = " \t\r\n\f\v";
constexpr char32_t Malformed = 0xFFFD;

/// What a pattern asks of a number.
struct NumberStyle {
    std::string_view Prefix;
    std::string_view Suffix;
    std::size_t LeastWholeDigits = 1;
    std::size_t LeastDecimals = 0;
    std::size_t MostDecimals = 0;
    int ThousandsDropped = 0;
    bool Grouped = false;
};

std::optional<NumberStyle> LetterStyle(std::string_view pattern) {
    constexpr int MostDigits = 99;
    if (pattern.empty() || !Contains("DFNC", pattern.substr(0, 1))) {
        return std::nullopt;
    }
    const char letter = pattern.front();
    const auto count = pattern.size() == 1 ? (letter == 'D' ? 1 : 2) : ParseInt(pattern.substr(1));
    if (!count || *count < 0 || *count > MostDigits) {
        return std::nullopt;
    }
    NumberStyle style;
    if (letter == 'D') {
        style.LeastWholeDigits = static_cast<std::size_t>(std::max(*count, 1));
    } else {
        style.LeastDecimals = style.MostDecimals = static_cast<std::size_t>(*count);
        style.Grouped = letter != 'F';
        style.Prefix = letter == 'C' ? "$" : "";
    }
    return style;
}

NumberStyle PictureStyle(std::string_view pattern) {
    constexpr std::string_view Marks = "0#,.";
    const std::size_t start = std::min(pattern.find_first_of(Marks), pattern.size());
    const std::size_t end = std::min(pattern.find_first_not_of(Marks, start), pattern.size());
    const std::string_view picture = pattern.substr(start, end - start);
    std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));

    NumberStyle style;
    style.Prefix = pattern.substr(0, start);
    style.Suffix = pattern.substr(end);
    for (; whole.ends_with(','); whole.remove_suffix(1)) {
        ++style.ThousandsDropped;
    }
    style.Grouped = Contains(whole, ",");
    style.LeastWholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0'));
    style.LeastDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0'));
    style.MostDecimals = decimals.size();
    return style;
}

std::string GroupThousands(std::string digits) {
    for (std::size_t end = digits.size(); end > 3; end -= 3) {
        digits.insert(end - 3, ",");
    }
    return digits;
}

template <class Value>
std::optional<Value> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* const end = trimmed.data() + trimmed.size();
    Value value{};
    const auto result = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// A run of capital letters, and how far after each its small letter comes.
struct Capitals {
    char32_t First;
    char32_t Last;
    char32_t ToSmall;
    char32_t Step = 1;  ///< 2 where capital and small letters alternate.

    bool Holds(char32_t letter) const { return letter >= First && letter <= Last && (letter - First) % Step == 0; }
};

constexpr Capitals Alphabets[] = {
    {U'A', U'Z', 0x20},   {0xC0, 0xD6, 0x20},   {0xD8, 0xDE, 0x20},   {0x100, 0x12E, 1, 2}, {0x139, 0x147, 1, 2},
    {0x14A, 0x176, 1, 2}, {0x179, 0x17D, 1, 2}, {0x400, 0x40F, 0x50}, {0x410, 0x42F, 0x20}, {0x48A, 0x4BE, 1, 2},
};

std::string ChangeCase(std::string_view text, bool toUpper) {
    std::u32string letters = Decode(text);
    for (char32_t& letter : letters) {
        for (const Capitals& capitals : Alphabets) {
            if (capitals.Holds(toUpper ? letter - capitals.ToSmall : letter)) {
                letter = toUpper ? letter - capitals.ToSmall : letter + capitals.ToSmall;
                break;
            }
        }
    }
    return Encode(letters);
}

/// The text for a place such as "1:D2", or none when it names no argument.
std::optional<std::string> FillPlace(std::string_view place, std::span<const Argument> arguments) {
    const std::size_t colon = place.find(':');
    const auto index = ParseUInt64(place.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        return std::nullopt;
    }
    return arguments[*index].ToText(colon == std::string_view::npos ? "" : place.substr(colon + 1));
}

char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t LeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC0 || lead > 0xF4) {
        return Malformed;
    }
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t point = lead & (0x7Fu >> length);
    for (int taken = 1; taken < length; ++taken) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Malformed;
        }
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < LeastOfLength[length] || point > 0x10FFFF || surrogate ? Malformed : point;
}

}  // namespace

std::string Number(double value, std::string_view pattern) {
    const NumberStyle style = LetterStyle(pattern).value_or(PictureStyle(pattern));
    const double shift = static_cast<double>(style.MostDecimals) - 3.0 * style.ThousandsDropped;
    const double power = std::pow(10.0, std::abs(shift));
    const double units = std::round(shift < 0.0 ? std::abs(value) / power : std::abs(value) * power);
    if (!std::isfinite(units)) {
        return Shortest(value);
    }

    std::string whole = units == 0.0 ? "" : fmt::format("{:.0f}", units);
    whole.insert(0, std::max(whole.size(), style.LeastWholeDigits + style.MostDecimals) - whole.size(), '0');
    std::string decimals = whole.substr(whole.size() - style.MostDecimals);
    whole.resize(whole.size() - style.MostDecimals);
    while (decimals.size() > style.LeastDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    return fmt::format("{}{}{}{}{}{}", value < 0.0 && units != 0.0 ? "-" : "", style.Prefix,
                       style.Grouped ? GroupThousands(whole) : whole, decimals.empty() ? "" : ".", decimals,
                       style.Suffix);
}

std::string Shortest(float value) {
    return fmt::format("{}", value);
}

std::string Shortest(double value) {
    return fmt::format("{}", value);
}

std::string Argument::ToText(std::string_view pattern) const {
    return std::visit(
        [pattern]<class Value>(const Value& held) {
            if constexpr (std::is_arithmetic_v<Value>) {
                if (!pattern.empty()) {
                    return Number(static_cast<double>(held), pattern);
                }
            }
            return fmt::format("{}", held);
        },
        value);
}

std::string FormatList(std::string_view pattern, std::span<const Argument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        std::string piece(1, pattern.front());
        std::size_t length = 1;
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            length = 2;
        } else if (const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : 0;
                   close != 0 && close != std::string_view::npos) {
            if (const auto filled = FillPlace(pattern.substr(1, close - 1), arguments)) {
                piece = *filled;
                length = close + 1;
            }
        }
        text += piece;
        pattern.remove_prefix(length);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    return ParseNumber<std::uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Trim(std::string_view text) {
    return TrimEnd(text.substr(std::min(text.find_first_not_of(Blanks), text.size())));
}

std::string TrimEnd(std::string_view text) {
    return std::string(text.substr(0, text.find_last_not_of(Blanks) + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeCodePoint(text);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    constexpr char32_t LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t point : codePoints) {
        int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        text += static_cast<char>(LeadBits[following] | point >> (6 * following));
        while (following-- > 0) {
            text += static_cast<char>(0x80 | (point >> (6 * following) & 0x3F));
        }
    }
    return text;
}

}  // namespace Engine::Text
