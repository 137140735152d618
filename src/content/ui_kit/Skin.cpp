/*
 * Describes each shape as a few strokes in the painter's 100-unit sheet and leaves the painting to
 * `PaintSprite`, which keys sprites by name, so every shape needs a name of its own. The
 * stretchable ones share one size and rim, which is why one `BorderScale` rule fits them all.
 */
#include "content/ui_kit/Skin.h"

#include "content/ui_kit/Painter.h"

namespace Content::Ui::Skin {

using namespace Engine;

namespace {

constexpr int StretchPixels = 80;
// 32 of 80 pixels is 40 units. Two corners take 64 pixels, which leaves 16 in the middle to
// stretch.
constexpr float Corner = CornerPixels * 100 / StretchPixels;  ///< In the painter's units.

// Takes a plain function pointer, so the lambdas given to it cannot capture anything.
Ref<Sprite> Stretchable(const std::string& name, void (*paint)(Painter&)) {
    return PaintSprite(name, StretchPixels, StretchPixels, paint, CornerPixels);
}

}  // namespace

Ref<Sprite> Rounded() {
    return Stretchable("Skin/Rounded", [](Painter& p) { p.Box({0, 0}, {100, 100}, Corner); });
}

Ref<Sprite> RoundedOutline() {
    // Set in by half the outline's thickness, with the radius smaller by as much: 40 - 4 = 36.
    return Stretchable("Skin/RoundedOutline", [](Painter& p) { p.Outline(8).Box({4, 4}, {96, 96}, Corner - 4); });
}

Ref<Sprite> Raised() {
    return Stretchable("Skin/Raised", [](Painter& p) {
        p.Ink(Color::White.Shaded(0.62f)).Box({0, 0}, {100, 100}, Corner);
        // Ends 16 units short, so the darker box below shows as a lip of 12.8 pixels. That lies
        // within the 32-pixel rim, so stretching does not thicken it.
        p.Ink(Color::White, Color::White.Shaded(0.86f)).Box({0, 0}, {100, 84}, Corner);
    });
}

Ref<Sprite> Shadow() {
    return Stretchable("Skin/Shadow", [](Painter& p) { p.Blur(Corner).Box({20, 20}, {80, 80}, Corner / 2); });
}

Ref<Sprite> Disc() {
    // Half a unit, about 1.3 pixels here, stays free so that the sheet's edge does not clip the
    // smooth one.
    return PaintSprite("Skin/Disc", 256, 256, [](Painter& p) { p.Circle({50, 50}, 49.5f); });
}

Ref<Sprite> Ring() {
    return PaintSprite("Skin/Ring", 256, 256, [](Painter& p) { p.Ring({50, 50}, 48, 3); });
}

Ref<Sprite> Glow() {
    return PaintSprite("Skin/Glow", 128, 128, [](Painter& p) { p.Blur(50).Circle({50, 50}, 25); });
}

Ref<Sprite> Rays() {
    return PaintSprite("Skin/Rays", 256, 256, [](Painter& p) {
        // Twelve beams of 15 degrees, with gaps as wide.
        for (float angle = 0; angle < 360; angle += 30) p.Sector({50, 50}, 50, angle, angle + 15);
        // Has to follow the beams, since erasing cuts only what is already painted; the blur makes
        // them fade out towards the rim.
        p.Erase().Blur(40).Ring({50, 50}, 60, 60);
    });
}

Ref<Sprite> Fade() {
    return PaintSprite("Skin/Fade", 64, 64, [](Painter& p) {
        p.Ink(Color::White, Color::White.WithAlpha(0)).Box({0, 0}, {100, 100});
    });
}

}  // namespace Content::Ui::Skin
