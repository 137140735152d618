#pragma once

#include <cstdint>
#include <string>

/// Texts for amounts of money and for durations.
class StringUtils {
public:
    /// Digits in groups of three with dots between.
    static std::string addDotMoney(std::int64_t amount);
    static std::string convertMoneyAndAddDot(std::int64_t amount);
    /// Abbreviated from 10000 up.
    static std::string convertMoneyAndAddText(int amount);
    static std::string clearWhiteSpace(const std::string& text);
    /// "hh:mm:ss".
    static std::string ConvertSecondsToTimeString(int seconds);
    /// "mm:ss"; whole hours are dropped.
    static std::string ConvertSecondsToShortTimeString(int seconds);
};
