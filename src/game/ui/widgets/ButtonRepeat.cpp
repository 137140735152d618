/*
 * Clicks the button repeatedly during a hold, on unscaled time, so slow motion does not stretch
 * the gaps.
 */
#include "game/ui/widgets/ButtonRepeat.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace Game::UI {

using namespace Engine;

void ButtonRepeat::WhenAwake() {
    m_button = GetComponent<Gui::Button>();
}

void ButtonRepeat::OnPointerDown(const Gui::Pointer&) {
    held = true;
    m_lastTrigger = Time::UnscaledNow();
    repeatActivetime = 0;
}

void ButtonRepeat::OnPointerUp(const Gui::Pointer&) {
    held = false;
}

void ButtonRepeat::WhenDisabled() {
    held = false;
}

void ButtonRepeat::EachFrame() {
    if (!held || Time::UnscaledNow() - m_lastTrigger < m_repeatDelay) return;
    // Shifts the stamp so that the same delay test yields the curve's interval: with delay 1 and
    // interval 0.2, the next click comes 0.2 seconds later.
    m_lastTrigger = Time::UnscaledNow() - m_repeatDelay + m_RepeatRetriggerIntervalCurve.Evaluate(repeatActivetime);
    repeatActivetime += Time::UnscaledDelta();
    m_button->Click();
}

}  // namespace Game::UI
