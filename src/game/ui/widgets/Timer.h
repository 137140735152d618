#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Counts the time up to the in-game advertising offer.
class Timer : public Engine::Component {
public:
    float timeRemaining = 0.0f;  ///< Seconds.
    float timeMax = 0.0f;        ///< Seconds.
    bool timerIsRunning = false;
    Engine::Ref<Engine::Gui::Label> timeText;
    Engine::Ref<Engine::SceneObject> PopupAds;

    void EachFrame() override;

    /// `pause` true lets the timer run.
    void ResetTime(bool pause, float value);
    void DisplayTime(float timeToDisplay);
    void WhenStarted() override;

private:
    int _minutes = 0;
    int _seconds = 0;
};
