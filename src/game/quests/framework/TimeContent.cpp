/*
 * Formats the quest counter named by this content as a short time, read afresh at each call.
 */
#include "game/quests/framework/TimeContent.h"

#include "game/foundation/library/StringUtils.h"
#include "packages/quests/Quest.h"

namespace Kr::Scripts {

std::string TimeContent::RuntimeText() const {
    return StringUtils::ConvertSecondsToShortTimeString(GetQuest()->Counter(counter));
}

}  // namespace Kr::Scripts
