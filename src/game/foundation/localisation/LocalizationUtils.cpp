/*
 * Cuts a text at each '~' and appends the pieces to the caller's list, which is not cleared first.
 */
#include "game/foundation/localisation/LocalizationUtils.h"

#include "engine/system/Text.h"

namespace Managers::Localization {

void LocalizationUtils::SplitTextOnKeys(const std::string& text, std::vector<std::string>& listToFill,
                                        bool exceptWhiteSpaces) {
    // With exceptWhiteSpaces, "A~ ~~B" adds "A" and "B"; without it, " " is added too.
    for (std::string& piece : Engine::Text::Split(text, '~')) {
        if (piece.empty() || (exceptWhiteSpaces && StringIsWhiteSpaces(piece))) continue;
        listToFill.push_back(std::move(piece));
    }
}

bool LocalizationUtils::StringIsWhiteSpaces(const std::string& text) {
    // True for an empty text as well. Only the space character counts, so a tab makes this false.
    return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace Managers::Localization
