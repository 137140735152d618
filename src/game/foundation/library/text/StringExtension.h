#pragma once

#include <string>

/// Replaces marked stretches of a text.
class StringExtension {
public:
    /// Replaces what stands between the first start mark and the first end mark, wherever else it occurs too. Throws
    /// unless the marks are there in that order.
    static std::string ReplaceStringBetween(const std::string& text, const std::string& startMark,
                                            const std::string& endMark, const std::string& replacement);
};
