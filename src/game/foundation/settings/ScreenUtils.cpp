/*
 * Compares the screen's size and density with fixed references.
 */
#include "game/foundation/settings/ScreenUtils.h"

#include "engine/render/Screen.h"
#include "engine/system/Device.h"

using namespace Engine;

float ScreenUtils::ScaleRatio() {
    constexpr float ReferenceSides = 1920 + 1080;
    // Adding the sides gives the same result in portrait and landscape: 1920x1080 gives 1, and
    // 1280x720 gives about 0.67.
    return static_cast<float>(Screen::Width() + Screen::Height()) / ReferenceSides;
}

float ScreenUtils::DpxRatio() {
    constexpr float ReferenceDpi = 160;
    const float dpi = Device::Facts().Dpi;
    // A density of 0 falls back to 1; 320 gives 2.
    return dpi == 0 ? 1 : dpi / ReferenceDpi;
}
