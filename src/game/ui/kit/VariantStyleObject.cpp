/*
 * Plays the feedback action of the first entry whose name equals the requested style; an unknown
 * name or an entry without an action does nothing.
 */
#include "game/ui/kit/VariantStyleObject.h"

#include <algorithm>

#include "game/ui/kit/FeedBackAction.h"

namespace Halvoren {

using namespace Engine;

void VariantStyleObject::ExecuteStyle(const std::string& style) {
    const auto found = std::ranges::find(datas, style, &VariantStyleInfo::styleName);
    if (found != datas.end() && found->feedBackAction) found->feedBackAction->Play();
}

}  // namespace Halvoren
