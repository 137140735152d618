/*
 * Pushes by time, not by frames: an axis at 1 with a Rate of 0.6 adds 0.3 in half a second.
 */
#include "packages/input_map/SliderKeys.h"

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "packages/input_map/VirtualInput.h"

namespace InputMap {

using namespace Engine;

void SliderKeys::EachFrame() {
    const float push = VirtualInput::Axis(Axis);
    if (push == 0) return;
    const auto slider = GetComponent<Gui::Slider>();
    slider->SetFraction(slider->Fraction() + push * Rate * Time::Delta());
}

}  // namespace InputMap
