#pragma once

#include "engine/core/Component.h"

/// Deactivates its object a while after it is enabled.
class TurnOffIn10sec : public Engine::Component {
public:
    float timeDelay = 5.0f;  ///< Seconds.

    void EachFrame() override;

    void WhenEnabled() override;

private:
    bool isTimerOn = false;
    float timer = 0.0f;
};
