/*
 * Counts timeRemaining upwards while running; at the remote config's limit it stops, goes back to
 * 0 and activates the popup. WhenStarted publishes the timer through Config and sets it running.
 */
#include "game/ui/widgets/Timer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/services/config/RemoteConfigControl.h"
#include "game/services/offers/Config.h"

using namespace Engine;

void Timer::ResetTime(bool pause, float value) {
    timerIsRunning = pause;
    timeRemaining = value;
}

void Timer::DisplayTime(float timeToDisplay) {
    // The added second shifts the split: 59.5 becomes 60.5, giving 1 minute and 0 seconds.
    const float seconds = timeToDisplay + 1;
    _minutes = Math::FloorToInt(seconds / 60);
    _seconds = Math::FloorToInt(std::fmod(seconds, 60.0f));
}

void Timer::WhenStarted() {
    Config::_Timer = this;
    timerIsRunning = true;
}

void Timer::EachFrame() {
    if (!timerIsRunning) return;
    if (timeRemaining < static_cast<float>(RemoteConfigControl::instance->time_showPopup)) {
        timeRemaining += Time::Delta();
        return;
    }
    // Stops the count, so the popup is not activated again until the timer is set running.
    ResetTime(false, 0);
    PopupAds->SetActive(true);
}
