/*
 * Checks number patterns, placeholder formatting, strict parsing, and case changes and decoding of
 * UTF-8 text.
 */
#include "engine/system/Text.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Text, WritesNumbersByPattern) {
    // Halves round away from zero, so 2.5 gives 3, and a value that rounds to zero loses its
    // minus. Each comma right before the point divides by 1000: 1500 becomes 1.5.
    const struct {
        double Value;
        const char* Pattern;
        const char* Expected;
    } cases[] = {
        {7, "D2", "07"},
        {100, "D2", "100"},
        {-7, "00", "-07"},
        {0, "0.00", "0.00"},
        {-0.001, "0.00", "0.00"},
        {2.5, "0", "3"},
        {9.999, "0.00", "10.00"},
        {0.5, ".0#", ".5"},
        {1.25, ".0#", "1.25"},
        {1234.5, "C2", "$1,234.50"},
        {1234567, "#,##0", "1,234,567"},
        {1500, "0,.#K", "1.5K"},
        {2000000, "0,,.##M", "2M"},
        {0.04, "F1", "0.0"},
    };
    for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(Text::Number(value, pattern), expected) << pattern;
}

TEST(Text, FillsPlacesAndLeavesBrokenOnesAlone) {
    // The argument {0} goes in as plain text and is not filled in again.
    EXPECT_EQ(Text::Format("{1:D2}:{0} {{{2}}} {3}", 0.1f, 5, "x", std::string("{0}")), "05:0.1 {x} {0}");
    EXPECT_EQ(Text::Format("{4} {name} { {0", 1), "{4} {name} { {0");
}

TEST(Text, ParsesOnlyWholeTexts) {
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseFloat("-1.5e2"), -150.0f);
    // The last is one more than a 32-bit int can hold.
    for (const char* bad : {"", " ", "12x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(Text::ParseInt(bad)) << bad;
}

TEST(Text, ChangesCaseBeyondAscii) {
    EXPECT_EQ(Text::ToUpper("русский ёж, français ÷ 😀"), "РУССКИЙ ЁЖ, FRANÇAIS ÷ 😀");
    EXPECT_EQ(Text::ToLower("ЁЖ ŁÓDŹ Daily"), "ёж łódź daily");
    // An overlong zero and a cut-off three-byte character become one replacement character each.
    EXPECT_EQ(Text::Decode("a\xC0\x80\xE2\x82"), U"a\uFFFD\uFFFD");
}
