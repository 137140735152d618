/*
 * Steps a progress value at a constant rate, or a bar by a share of the distance it has left, both
 * in unscaled frame time.
 */
#include "game/economy/info_panels/PanelMotion.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/Slider.h"

using namespace Engine;

namespace Game::Shop {

float PanelMotion::Advance(float progress, bool opening, float speed) {
    return Math::MoveTowards(progress, opening ? 1.0f : 0.0f, speed * Time::UnscaledDelta());
}

void PanelMotion::EaseBar(Ref<Gui::Slider> bar, float target, float speed) {
    // At speed 2 and a frame of 0.1 s the bar covers a fifth of the gap, so it slows as it nears
    // the target.
    bar->SetValue(Math::Lerp(bar->Value(), target, speed * Time::UnscaledDelta()));
}

}  // namespace Game::Shop
