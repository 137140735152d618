#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Curve.h"

namespace Game::UI {

/// Repeats a button's click while it is held.
class ButtonRepeat : public Engine::Component {
public:
    float m_repeatDelay = 1.0f;  ///< Seconds.
    Engine::Curve m_RepeatRetriggerIntervalCurve;

    void EachFrame() override;

private:
    Engine::Ref<Engine::Gui::Button> m_button;
    float m_lastTrigger = 0.0f;
    float repeatActivetime = 0.0f;
};

}  // namespace Game::UI
