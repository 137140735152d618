/*
 * Finds the stretch between two marks and replaces its text throughout the string.
 */
#include "game/foundation/library/text/StringExtension.h"

#include <stdexcept>

#include "engine/system/Text.h"

std::string StringExtension::ReplaceStringBetween(const std::string& text, const std::string& startMark,
                                                  const std::string& endMark, const std::string& replacement) {
    const auto start = text.find(startMark);
    // The search starts at the beginning of the text, so an end mark that stands before the start
    // mark leads to the exception below.
    const auto end = text.find(endMark);
    if (start == std::string::npos || end == std::string::npos || end < start + startMark.size()) {
        throw std::invalid_argument("The text lacks its marks");
    }
    const auto inside = start + startMark.size();
    return Engine::Text::Replace(text, text.substr(inside, end - inside), replacement);
}
