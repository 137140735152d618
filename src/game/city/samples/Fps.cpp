/*
 * Builds a canvas with a text label when started, then refreshes the number in it ten times a
 * second.
 */
#include "game/city/samples/Fps.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"

namespace Culvane::Example {

using namespace Engine;

namespace {

constexpr float SamplePeriod = 0.1f;  // Seconds.
constexpr int DrawDepth = 2;
constexpr Vec2 LabelOffset{5, -40};
constexpr Vec2 LabelSize{100, 25};

}  // namespace

// The label is created before the repeating call is set up, because the callback writes to it and
// the first call is due without delay.
void Fps::WhenStarted() {
    const auto canvas = Object().AddChild("Frame rate");
    canvas->AddComponent<Gui::Canvas>([](Gui::Canvas& added) { added.SortingOrder = DrawDepth; });
    const auto text = canvas->AddChild("Text");
    Gui::Rectangle::Of(text)->Place(Gui::At::TopLeft, LabelOffset, LabelSize);
    label = text->AddComponent<Gui::Label>();
    // The font size follows the height of the label, so changing LabelSize.y resizes both.
    label->FontSize = LabelSize.y;
    label->Alignment = Gui::At::Left;
    // Shows the rate of the latest frame and not an average: 0.02 seconds reads as 50. The
    // unscaled delta and the real clock keep the reading independent of the game's time scale.
    CallRepeatedly(
        0, SamplePeriod, [this] { label->Text = fmt::format("FPS: {}", Math::RoundToInt(1 / Time::UnscaledDelta())); },
        Clock::Real);
}

}  // namespace Culvane::Example
