#pragma once

#include <string>

/// The short form in which the HUD shows amounts.
class StringsUtility {
public:
    static std::string FormatNumber(int amount);
};
