#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BigInt;

/// Texts for amounts of money and for durations, and numbers read from texts.
class StringUtils {
public:
    /// Digits in groups of three with dots between.
    static std::string addDotMoney(std::int64_t amount);
    static std::string convertMoneyAndAddDot(std::int64_t amount);
    /// Abbreviated from 10000 up.
    static std::string convertMoneyAndAddText(int amount);
    /// From a trillion up the amount is written in plain digits.
    static std::string convertMoneyAndAddText(std::int64_t amount);
    static std::string clearWhiteSpace(const std::string& text);
    /// "hh:mm:ss".
    static std::string ConvertSecondsToTimeString(int seconds);
    /// "mm:ss"; whole hours are dropped.
    static std::string ConvertSecondsToShortTimeString(int seconds);

    // These throw std::invalid_argument for a text that is no such number.
    static double toDouble(const std::string& text);
    static float toFloat(const std::string& text);
    static std::int64_t toLong(const std::string& text);
    static std::uint64_t toULong(const std::string& text);
    static int convertToInt(const std::string& text);
    static std::int64_t convertToLong(const std::string& text) { return toLong(text); }
    /// These two also read grouped and abbreviated amounts.
    static BigInt toBigInt(const std::string& text);
    static int convertStringDotToInt(const std::string& text);
    /// 0 for a text that is no integer.
    static int toInt(const std::string& text);
    static std::string toString(const BigInt& number);

    static bool isHaveWhiteSpace(const std::string& text);
    static bool startWithNumberic(const std::string& text);
    static std::string insertWhiteSpaceEvery(const std::string& text, int groupLength);
    /// These two fill the places "{0}", "{1}" and so on.
    static std::string FormartString(const std::string& pattern, const std::vector<std::string>& arguments);
    static std::string FormartString1(const std::string& pattern, int argument);
    static std::string ReplaceTag(const std::string& text, const std::string& oldTag, const std::string& newTag);
};
