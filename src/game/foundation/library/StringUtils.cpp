/*
 * Formats money and durations, and parses numbers. The strict parsers pass the optional result of
 * Text through Required, which throws by way of RejectNumber with the offending text in the
 * message; toInt alone falls back to a default. Texts with dots go through objExtend::clearDot
 * before they are parsed.
 */
#include "game/foundation/library/StringUtils.h"

#include <fmt/format.h>

#include "engine/system/Text.h"
#include "game/foundation/library/text/BigInt.h"
#include "game/foundation/library/text/objExtend.h"

using namespace Engine;

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;

[[noreturn]] void RejectNumber(const std::string& text) {
    throw std::invalid_argument("Not a number: " + text);
}

template <class T>
T Required(std::optional<T> number, const std::string& text) {
    if (!number) RejectNumber(text);
    return *number;
}

// Accepts ASCII digits only, whatever the locale.
bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

}  // namespace

std::string StringUtils::addDotMoney(std::int64_t amount) {
    constexpr int GroupLength = 3;
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so each insert leaves the positions still to come unchanged: 1234567
    // gets dots at 4 and then at 1, giving "1.234.567". Stopping at firstDigit keeps a dot from
    // following the minus sign, so -123 stays "-123".
    for (int at = static_cast<int>(text.size()) - GroupLength; at > firstDigit; at -= GroupLength) text.insert(at, ".");
    return text;
}

std::string StringUtils::convertMoneyAndAddDot(std::int64_t amount) {
    return addDotMoney(amount);
}

std::string StringUtils::convertMoneyAndAddText(int amount) {
    // The explicit 64-bit value selects the other overload; passing amount as it is would call
    // this one again without end.
    return convertMoneyAndAddText(std::int64_t{amount});
}

std::string StringUtils::convertMoneyAndAddText(std::int64_t amount) {
    constexpr int SmallestAbbreviated = 10'000;
    // Every negative amount takes this way too, so -50000 becomes "-50.000".
    if (amount < SmallestAbbreviated) return addDotMoney(amount);

    // Holds the amount in thousandths of the current suffix's unit. For 1500000 it is 1500000 at
    // K, where whole is 1500 and too large, then 1500 at M, which gives "1.50M".
    std::int64_t thousandths = amount;
    for (const char suffix : {'K', 'M', 'B'}) {
        const std::int64_t whole = thousandths / 1000;
        if (whole < 1000) {
            // Cut off, not rounded: 12345 gives "12.34K" and 999999 gives "999.99K". A remainder
            // under ten thousandths is dropped, so 12005 gives "12K".
            const std::int64_t hundredths = thousandths % 1000 / 10;
            return hundredths > 0 ? fmt::format("{}.{:02}{}", whole, hundredths, suffix)
                                  : fmt::format("{}{}", whole, suffix);
        }
        thousandths = whole;
    }
    return std::to_string(amount);
}

std::string StringUtils::clearWhiteSpace(const std::string& text) {
    // Removes the space character only; tabs and line breaks stay.
    return Text::Replace(text, " ", "");
}

std::string StringUtils::ConvertSecondsToTimeString(int seconds) {
    // The operators run from left to right: 3725 gives 1 hour, then 125 / 60 = 2 minutes and 5
    // seconds.
    return Text::Format("{0:D2}:{1:D2}:{2:D2}", seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute,
                        seconds % SecondsPerMinute);
}

std::string StringUtils::ConvertSecondsToShortTimeString(int seconds) {
    return Text::Format("{0:D2}:{1:D2}", seconds % SecondsPerHour / SecondsPerMinute, seconds % SecondsPerMinute);
}

double StringUtils::toDouble(const std::string& text) {
    return Required(Text::ParseDouble(text), text);
}

float StringUtils::toFloat(const std::string& text) {
    return Required(Text::ParseFloat(text), text);
}

std::int64_t StringUtils::toLong(const std::string& text) {
    return Required(Text::ParseInt64(text), text);
}

std::uint64_t StringUtils::toULong(const std::string& text) {
    return Required(Text::ParseUInt64(text), text);
}

int StringUtils::convertToInt(const std::string& text) {
    return Required(Text::ParseInt(text), text);
}

BigInt StringUtils::toBigInt(const std::string& text) {
    const std::string plain = objExtend::clearDot(text);
    const bool isNegative = plain.starts_with('-');
    const std::string digits = plain.substr(isNegative ? 1 : 0);
    // A lone minus sign, an empty text and a leading plus are all rejected here. The error quotes
    // the text as it was passed in, before clearDot.
    if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) RejectNumber(text);

    // Digit by digit, because the library reads a leading zero as octal.
    BigInt number;
    // A negative number is built downwards, so no sign change is needed at the end: "-12" goes
    // from 0 to -1 to -12.
    for (const char digit : digits) number.Value = number.Value * 10 + (isNegative ? '0' - digit : digit - '0');
    return number;
}

int StringUtils::convertStringDotToInt(const std::string& text) {
    return convertToInt(objExtend::clearDot(text));
}

int StringUtils::toInt(const std::string& text) {
    return Text::ParseInt(text).value_or(0);
}

std::string StringUtils::toString(const BigInt& number) {
    return number.Value.str();
}

bool StringUtils::isHaveWhiteSpace(const std::string& text) {
    return Text::Contains(text, " ");
}

bool StringUtils::startWithNumberic(const std::string& text) {
    // A minus sign or a space in front gives false.
    return !text.empty() && IsDigit(text.front());
}

std::string StringUtils::insertWhiteSpaceEvery(const std::string& text, int groupLength) {
    // Besides refusing negative lengths, this stops a length of 0 from inserting spaces forever.
    if (groupLength <= 0) return text;
    // Decoded so that a space cannot land inside a letter of several bytes.
    std::u32string letters = Text::Decode(text);
    // The extra 1 steps over the space just inserted: "abcdef" in twos gets spaces at 2 and 5,
    // giving "ab cd ef" with none at the end.
    for (std::size_t at = groupLength; at < letters.size(); at += groupLength + 1) letters.insert(at, U" ");
    return Text::Encode(letters);
}

std::string StringUtils::FormartString(const std::string& pattern, const std::vector<std::string>& arguments) {
    return Text::FormatList(pattern, std::vector<Text::Argument>(arguments.begin(), arguments.end()));
}

std::string StringUtils::FormartString1(const std::string& pattern, int argument) {
    return Text::Format(pattern, argument);
}

std::string StringUtils::ReplaceTag(const std::string& text, const std::string& oldTag, const std::string& newTag) {
    return Text::Replace(text, oldTag, newTag);
}
