/*
 * Each click moves mode on by one, updates the label and tells listeners. mode and onChangeMode
 * are static, so all buttons share one mode.
 */
#include "game/city/samples/SwapModeButton.h"

#include "engine/core/Containers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using namespace Engine;

void SwapModeButton::WhenAwake() {
    GetComponent<Gui::Button>()->Clicked.Add(this, &SwapModeButton::NextMode);
}

void SwapModeButton::NextMode() {
    static constexpr std::array Captions{"Off All", "Engine LOD On", "Optimizer On"};
    // Wraps round: from 2, (2 + 1) % 3 is 0 again.
    mode = (mode + 1) % SizeOf(Captions);
    const auto caption = GetComponentInChildren<Gui::Label>();
    caption->Text = Captions.at(mode);
    caption->Tint = mode == OptimizerOn ? Color::Green : Color::Red;
    onChangeMode.Raise();
}
