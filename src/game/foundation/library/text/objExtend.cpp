/*
 * Converts amounts between plain digits and short forms, writes seconds as hours and strips rich
 * text tags. clearDot and ToKMBTA work in opposite directions and must agree on the group numbers:
 * K, M, B and T are groups 1 to 4, and the two-letter suffixes begin at 5.
 */
#include "game/foundation/library/text/objExtend.h"

#include "engine/system/DateTime.h"
#include "engine/system/Text.h"
#include "game/foundation/library/StringUtils.h"
#include "game/foundation/library/text/BigInt.h"

using namespace Engine;

namespace {

constexpr int GroupLength = 3;
constexpr std::string_view ShortSuffixes = "KMBT";
constexpr std::string_view LongSuffixLetters = "abcdefghijklmnopqrst";
constexpr int FirstLongGroupCount = 5;

/// Takes the suffix off and tells how many groups of three zeros it stood for.
int TakeSuffix(std::string& amount) {
    if (amount.empty()) return 0;
    if (const auto place = ShortSuffixes.find(amount.back()); place != std::string_view::npos) {
        amount.pop_back();
        return static_cast<int>(place) + 1;
    }
    // "7ab" has b at place 1 and gives 5 + 1 = 6 groups. Any other ending stays on the text and
    // counts as no suffix.
    const auto place = LongSuffixLetters.find(amount.back());
    if (place == std::string_view::npos || amount.size() < 2 || amount[amount.size() - 2] != 'a') return 0;
    amount.resize(amount.size() - 2);
    return FirstLongGroupCount + static_cast<int>(place);
}

}  // namespace

std::string objExtend::toTimeHour(int seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // Seconds short of a full minute are ignored: 5430 seconds are 1 hour and 30 minutes, which
    // gives 1.5.
    return Text::Number(span.Hours() + span.Minutes() / 60.0, ".0#") + "H";
}

std::string objExtend::clearDot(const std::string& amount) {
    std::string digits = StringUtils::clearWhiteSpace(amount);
    const int groups = TakeSuffix(digits);
    // Without a suffix, dots are taken as group separators, so "1.500" ends up as 1500.
    if (groups > 0) {
        const auto dot = digits.rfind('.');
        // Leaves exactly three decimals for each group, padded or cut. "1.5K" becomes "1.500" and
        // then 1500; "5K" has no dot and becomes 5000.
        digits.resize((dot == std::string::npos ? digits.size() : dot + 1) + groups * GroupLength, '0');
    }
    return Text::Replace(digits, ".", "");
}

std::string objExtend::ToKMBTA(const std::string& amount) {
    const BigInt number = StringUtils::toBigInt(amount);
    const std::string text = StringUtils::toString(number);
    const int digitCount = static_cast<int>(text.size()) - (text.starts_with('-') ? 1 : 0);
    // 999 gives 2 / 3 = 0 groups and stays as it is, 1000 gives 3 / 3 = 1 and gets the K. The
    // minus sign must not count as a digit.
    const int groups = (digitCount - 1) / GroupLength;
    if (groups == 0) return text;

    const auto value = number.Value.convert_to<double>();
    if (groups < FirstLongGroupCount) {
        constexpr const char* Pictures[] = {"0,.#K", "0,,.##M", "0,,,.##B", "0,,,,.###T"};
        return Text::Number(value, Pictures[groups - 1]);
    }
    // Each trailing comma divides by a thousand. The letters reach to group 24, so a number of 76
    // digits or more makes at() throw.
    return Text::Number(value, "#,##0" + std::string(groups, ',')) + "a" +
           LongSuffixLetters.at(groups - FirstLongGroupCount);
}

std::string objExtend::RemoveRichTextTag(const std::string& text, const std::string& tag, bool isStart) {
    return Text::Replace(isStart ? Text::Replace(text, "<" + tag + ">", "") : text, "</" + tag + ">", "");
}

std::string objExtend::RemoveRichTextDynamicTag(std::string text, const std::string& tag) {
    const std::string opening = "<" + tag + "=";
    for (auto start = text.find(opening); start != std::string::npos; start = text.find(opening)) {
        const auto end = text.find('>', start);
        // An opening that is never closed stays in the text, and the loop has to end since it
        // would find the same place again.
        if (end == std::string::npos) break;
        text.erase(start, end - start + 1);
    }
    return RemoveRichTextTag(text, tag, false);
}
