/*
 * Counts down from timeDelay and then deactivates the object; enabling it again restarts the full
 * delay.
 */
#include "game/foundation/scene_tools/TurnOffIn10sec.h"

#include "engine/core/Time.h"

void TurnOffIn10sec::WhenEnabled() {
    timer = timeDelay;
    isTimerOn = true;
}

void TurnOffIn10sec::EachFrame() {
    if (!isTimerOn) return;
    timer -= Engine::Time::Delta();
    if (timer > 0) return;
    isTimerOn = false;
    timer = timeDelay;
    Object().SetActive(false);
}
