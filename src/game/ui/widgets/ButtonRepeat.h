/*
 * Waits for a fixed delay after the press, then clicks at intervals read from a curve until
 * release or disabling.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/ui/Pointer.h"

namespace Game::UI {

/// Repeats a button's click while it is held.
class ButtonRepeat : public Engine::Component, public Engine::Gui::IPressListener {
public:
    float m_repeatDelay = 1.0f;  ///< Seconds.
    // Gives the seconds until the next click, read at repeatActivetime.
    Engine::Curve m_RepeatRetriggerIntervalCurve;

    void EachFrame() override;

    void WhenAwake() override;
    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;
    void WhenDisabled() override;

private:
    Engine::Ref<Engine::Gui::Button> m_button;
    // Moved back after a repeat, so it is not the true click time.
    float m_lastTrigger = 0.0f;
    // Grows by one frame's time per repeated click, not by the whole time held.
    float repeatActivetime = 0.0f;
    bool held = false;
};

}  // namespace Game::UI
