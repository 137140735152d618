/*
 * Fills one stat row at once, without easing.
 */
#include "game/economy/info_panels/StatItem.h"

#include "engine/math/Math.h"
#include "engine/system/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Kr::Scripts {

void StatItem::SetData(const std::string& labelText, float value, float maxValue) {
    nameStatText->Text = labelText;
    valueText->Text = Text::Number(value, "C2");
    // The scale starts at 0, so a value of 30 with a maximum of 120 fills a quarter.
    fillProcess->FillAmount = Math::InverseLerp(0, maxValue, value);
}

}  // namespace Kr::Scripts
