/*
 * Passes amounts on to StringUtils, so 12000 comes out as "12K".
 */
#include "game/foundation/library/StringsUtility.h"

#include "game/foundation/library/StringUtils.h"

std::string StringsUtility::FormatNumber(int amount) {
    return StringUtils::convertMoneyAndAddText(amount);
}
