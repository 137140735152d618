#pragma once

#include <string>
#include <vector>

namespace Managers::Localization {

/// Cuts texts into the keys that are translated.
class LocalizationUtils {
public:
    static void SplitTextOnKeys(const std::string& text, std::vector<std::string>& listToFill, bool exceptWhiteSpaces);
    static bool StringIsWhiteSpaces(const std::string& text);
};

}  // namespace Managers::Localization
