/*
 * Moves the distance slider, blinks near either end of its range, and rewrites the percentage only
 * when the whole number changes.
 */
#include "game/quests/views/SpyingSlider.h"

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

using namespace Engine;

namespace Game::GlobalComponent::Qwest {

void SpyingSlider::SetValue(float value, float complete) {
    constexpr float TooNear = 0.1f;
    constexpr float TooFar = 0.9f;
    slider->SetValue(value);
    // Triggered again on each call outside 0.1 to 0.9; the limits themselves do not blink.
    if (value < TooNear || value > TooFar) blinker->SetTrigger("Blink");

    // Truncated, so 0.456 shows as 45%.
    const int percent = Math::TruncateToInt(complete * 100);
    if (percent == percentOfCompleteness) return;
    percentOfCompleteness = percent;
    percentTextComponent->Text = std::to_string(percent) + "%";
}

}  // namespace Game::GlobalComponent::Qwest
