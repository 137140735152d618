/*
 * Works out a fade's alpha from the clock whenever asked, so nothing has to advance it each frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"

namespace Engine::Gui {

float Graphic::RenderAlpha() const {
    const float progress = fadeSeconds > 0 ? (FadeClock() - fadeStart) / fadeSeconds : 1;
    return progress >= 1 ? fadeTo : Math::Lerp(fadeFrom, fadeTo, progress);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    // Must come first: it still reads the old fade, so an interrupted one continues without a
    // jump.
    fadeFrom = RenderAlpha();
    fadeTo = alpha;
    fadeSeconds = seconds;
    fadeUnscaled = ignoreTimeScale;
    fadeStart = FadeClock();
}

float Graphic::FadeClock() const {
    return fadeUnscaled ? Time::UnscaledNow() : Time::Now();
}

}  // namespace Engine::Gui
