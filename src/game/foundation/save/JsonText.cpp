/*
 * Turns JSON text into a JsonValue tree and back. Reading goes through a Reader, a recursive
 * descent parser that eats its text from the front: Value picks a branch by the next characters,
 * and lists and objects call back into it through Entries. Writing recurses the same way between
 * Write and EntriesText. Both directions share the escape tables and surrogate constants, so a
 * change to these alters what is written and what can be read.
 */
#include "game/foundation/save/JsonText.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/system/Text.h"

namespace Game::GlobalComponent {

using namespace Engine;
using namespace std::string_view_literals;

namespace {

// Index for index: a character, and the letter that stands for it after a backslash.
constexpr std::string_view EscapedCharacters = "\"\\\a\b\f\n\r\t\0"sv;
// The sv suffix above counts the closing \0 as a character. Without it the first table would be
// one shorter than this one, and index 8 would have no partner.
constexpr std::string_view EscapeLetters = "\"\\abfnrt0";

// UTF-16 writes a code point beyond the first plane as two surrogates of ten bits each.
constexpr char32_t LastAscii = 127;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t HighSurrogate = 0xD800;
constexpr char32_t LowSurrogate = 0xDC00;
// Each half covers 1024 units: high ones are D800 to DBFF, low ones DC00 to DFFF.
constexpr char32_t SurrogateRange = 0x400;
constexpr char32_t Replacement = 0xFFFD;

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    const auto addUnit = [&](std::uint32_t unit) { quoted += fmt::format("\\u{:04x}", unit); };
    for (const char32_t code : Text::Decode(text)) {
        if (code >= FirstPaired) {
            addUnit(HighSurrogate + (code - FirstPaired) / SurrogateRange);
            addUnit(LowSurrogate + (code - FirstPaired) % SurrogateRange);
        } else if (code > LastAscii) {
            addUnit(code);
        } else if (const auto escape = EscapedCharacters.find(static_cast<char>(code));
                   escape != std::string_view::npos) {
            quoted += {'\\', EscapeLetters[escape]};
        } else {
            quoted += static_cast<char>(code);
        }
    }
    return quoted + '"';
}

// Keeps 15 significant digits, so 0.1 + 0.2 is written as 0.3. A whole number such as 3 gets ".0"
// so that it does not look like an integer to Reader::Number. NaN and the infinities go first
// because their formatted words would get that ending too.
std::string NumberText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    const std::string text = fmt::format("{:.15G}", number);
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

/// Reads one text from its front.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    JsonValue Whole() {
        Take("\xEF\xBB\xBF");  // A byte order mark.
        JsonValue value = Value(0);
        SkipBlanks();
        // Anything but blanks after the outermost value is an error.
        if (!rest.empty()) Fail();
        return value;
    }

private:
    static constexpr int MaxDepth = 256;  ///< Keeps a damaged text from overflowing the stack.

    [[noreturn]] void Fail() const {
        constexpr std::size_t Shown = 20;
        throw JsonError(fmt::format("The text is not JSON at \"{}\"", rest.substr(0, Shown)));
    }

    // When only blanks are left the search gives npos, and the minimum turns that into the whole
    // length; removing more than the size is undefined.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

    // Consumes nothing on a mismatch, so callers can try one word after another.
    bool Take(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    bool TakeToken(std::string_view token) {
        SkipBlanks();
        return Take(token);
    }

    void Require(std::string_view token) {
        if (!TakeToken(token)) Fail();
    }

    char Next() {
        if (rest.empty()) Fail();
        const char next = rest.front();
        rest.remove_prefix(1);
        return next;
    }

    // Words match as prefixes: in "nullx" the x stays behind and fails in whatever reads next. A
    // text is only peeked at because String takes the opening quote itself, and "-Infinity" must
    // be tried before Number gets its minus sign.
    JsonValue Value(int depth) {
        if (depth > MaxDepth) Fail();
        SkipBlanks();
        if (Take("{")) return Entries(JsonValue::NewObject(), "}", depth);
        if (Take("[")) return Entries(JsonValue::NewList(), "]", depth);
        if (rest.starts_with('"')) return JsonValue::OfText(String());
        if (Take("null")) return {};
        if (Take("true")) return JsonValue::OfBool(true);
        if (Take("false")) return JsonValue::OfBool(false);
        if (Take("NaN")) return JsonValue::OfDouble(std::nan(""));
        if (Take("Infinity")) return JsonValue::OfDouble(Math::Infinity);
        if (Take("-Infinity")) return JsonValue::OfDouble(-Math::Infinity);
        return Number();
    }

    // Adds one name per item for an object, which keeps Names and Items aligned. Repeated names
    // are all kept. A comma commits to another entry, so an object that closes right after one
    // fails at the missing quote.
    JsonValue Entries(JsonValue container, std::string_view closing, int depth) {
        if (TakeToken(closing)) return container;
        do {
            if (container.Is == JsonValue::Kind::Object) {
                container.Names.push_back(String());
                Require(":");
            }
            container.Items.push_back(Value(depth + 1));
        } while (TakeToken(","));
        Require(closing);
        return container;
    }

    // The token is the longest run of characters that a number may hold. One that parses as an
    // integer stays exact as Integer; any other number becomes a double.
    JsonValue Number() {
        const std::string_view token = rest.substr(0, rest.find_first_not_of("+-.0123456789eE"));
        const auto integer = Text::ParseInt64(token);
        const auto number = Text::ParseDouble(token);
        if (!number) Fail();
        rest.remove_prefix(token.size());
        return integer ? JsonValue::OfInteger(*integer) : JsonValue::OfDouble(*number);
    }

    // Bytes outside escapes are copied as they are, so raw UTF-8 passes through; its multi-byte
    // sequences never contain a quote or backslash byte. A text without a closing quote ends in
    // Fail through Next.
    std::string String() {
        Require("\"");
        std::string text;
        for (char next = Next(); next != '"'; next = Next()) {
            if (next == '\\') {
                text += Escape();
            } else {
                text += next;
            }
        }
        return text;
    }

    // Runs after the backslash is consumed. "u" and "/" are handled first because the table has
    // neither; "n" is found at index 5, which gives the newline.
    std::string Escape() {
        if (Take("u")) return Text::Encode(std::u32string(1, CodePoint()));
        if (Take("/")) return "/";
        const auto escape = EscapeLetters.find(Next());
        if (escape == std::string_view::npos) Fail();
        return {EscapedCharacters[escape]};
    }

    // Joins a surrogate pair: d83d and de00 give 10000 + 3D * 400 + 200 = 1F600 (hex). A half
    // without its partner becomes the replacement character, and a second unit that does not fit
    // is consumed with it.
    char32_t CodePoint() {
        const char32_t first = CodeUnit();
        if (first < HighSurrogate || first >= LowSurrogate + SurrogateRange) return first;
        if (first >= LowSurrogate || !Take("\\u")) return Replacement;
        // Unsigned subtraction wraps for units below DC00, so the one comparison below checks both
        // ends of the range.
        const char32_t low = CodeUnit() - LowSurrogate;
        return low < SurrogateRange ? FirstPaired + (first - HighSurrogate) * SurrogateRange + low : Replacement;
    }

    char32_t CodeUnit() {
        constexpr std::size_t Digits = 4;
        std::uint16_t unit = 0;
        // The size is checked first so that from_chars stays inside the text. It stops at the
        // first character that is no hex digit, so "00g1" falls short of the end and fails.
        if (rest.size() < Digits ||
            std::from_chars(rest.data(), rest.data() + Digits, unit, 16).ptr != rest.data() + Digits)
            Fail();
        rest.remove_prefix(Digits);
        return unit;
    }

    // What is still unread. It only views the caller's text, which must outlive the Reader.
    std::string_view rest;
};

// For an object, Names must be at least as long as Items, since both are read by the same index.
std::string EntriesText(const JsonValue& container) {
    std::string text;
    for (std::size_t index = 0; index < container.Items.size(); ++index) {
        if (index > 0) text += ',';
        if (container.Is == JsonValue::Kind::Object) text += Quoted(container.Names[index]) + ':';
        text += JsonText::Write(container.Items[index]);
    }
    return text;
}

}  // namespace

JsonValue JsonText::Read(std::string_view text) {
    return Reader(text).Whole();
}

std::string JsonText::Write(const JsonValue& value) {
    switch (value.Is) {
        case JsonValue::Kind::Bool:
            return value.Flag ? "true" : "false";
        case JsonValue::Kind::Integer:
            return std::to_string(value.Integer);
        case JsonValue::Kind::Number:
            return NumberText(value.Number);
        case JsonValue::Kind::Text:
            return Quoted(value.Text);
        case JsonValue::Kind::List:
            return '[' + EntriesText(value) + ']';
        case JsonValue::Kind::Object:
            return '{' + EntriesText(value) + '}';
        case JsonValue::Kind::Null:
            break;
    }
    return "null";
}

}  // namespace Game::GlobalComponent
