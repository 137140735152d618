/*
 * Rebuilds the shape as shifted, recoloured copies, with the original quads appended last so that
 * they are drawn over them.
 */
#include "packages/ui_effects/Outline.h"

namespace UiEffects {

using namespace Engine;

void Outline::Apply(Gui::Shape& shape) const {
    static Gui::Shape original;
    original.swap(shape);
    // After the swap this holds the quads left from the previous call.
    shape.clear();
    for (Vec2 direction : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        for (Gui::Quad quad : original) {
            for (Gui::Corner& corner : quad.Corners) {
                corner.Position += Vec2::Scale(Distance, direction);
                // A corner at half alpha gets a rim of 0.6 * 0.5 = 0.3.
                corner.Tint = Tint.WithAlpha(Tint.a * corner.Tint.a);
            }
            shape.push_back(quad);
        }
        if (ShadowOnly) break;
    }
    shape.insert(shape.end(), original.begin(), original.end());
}

}  // namespace UiEffects
