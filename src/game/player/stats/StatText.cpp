/*
 * Writes the current amount without decimals into a label, which it looks up on its own object at
 * the first redraw.
 */
#include "game/player/stats/StatText.h"

#include "engine/core/Log.h"
#include "engine/system/Text.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Game::Character::Stats {

void StatText::UpdateDisplayValue() {
    if (!text) text = GetComponent<Gui::Label>();
    if (text) {
        // The error is logged once, because the component then disables itself.
        text->Text = Text::Number(current, "F0");
    } else if (IsEnabled()) {
        Log::Error("Can't find Text");
        SetEnabled(false);
    }
}

// A number does not blink.
void StatText::OnChanged(float /*amount*/) {}

}  // namespace Game::Character::Stats
