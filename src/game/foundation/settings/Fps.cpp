/*
 * Refreshes a frame rate label every 0.2 seconds, from the latest frame alone: 0.016 seconds gives
 * 62.5, shown as 63.
 */
#include "game/foundation/settings/Fps.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"

using namespace Engine;

void Fps::WhenAwake() {
    StartRoutine(ShowRate());
}

Routine Fps::ShowRate() {
    constexpr float RefreshSeconds = 0.2f;
    while (true) {
        co_await Seconds(RefreshSeconds);
        fpsText->Text = std::to_string(Math::CeilToInt(1 / Time::Delta()));
    }
}
