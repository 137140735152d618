/*
 * Splits the shape at the inner colour keys, then multiplies each corner's tint by the gradient's
 * colour at its place along the axis.
 */
#include "packages/ui_effects/GradientTint.h"

namespace UiEffects {

using namespace Engine;

void GradientTint::Apply(Gui::Shape& shape) const {
    const Rect area = Box()->LocalRect();
    const Vec2 axis = Vertical ? Vec2::Up : Vec2::Right;
    const float start = Vec2::Dot(axis, area.Min());
    const float end = Vec2::Dot(axis, area.Max());

    // Colours only blend between corners, so the shape needs corners at every key.
    for (const Gradient::Key& key : Colors.Keys) {
        if (key.Time <= 0 || key.Time >= 1) continue;
        // On a rectangle from -50 to 50, a key at 0.25 cuts at -25.
        const float at = Math::Lerp(start, end, key.Time);
        Gui::Shape beyond = shape;
        Gui::CutShape(shape, 0, -axis, at);
        // The same line with both signs flipped keeps the other side, so the two parts meet
        // without overlap.
        Gui::CutShape(beyond, 0, axis, -at);
        shape.insert(shape.end(), beyond.begin(), beyond.end());
    }
    for (Gui::Quad& quad : shape) {
        for (Gui::Corner& corner : quad.Corners) {
            corner.Tint =
                corner.Tint * Colors.Evaluate(Math::InverseLerp(start, end, Vec2::Dot(axis, corner.Position)));
        }
    }
}

}  // namespace UiEffects
