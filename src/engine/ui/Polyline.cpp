/*
 * Draws one quad for each stretch between neighbouring points, half the thickness to either side,
 * and joins it to the stretch before.
 */
#include "engine/ui/Polyline.h"

namespace Engine::Gui {

void Polyline::Build(Shape& shape) const {
    const auto add = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        shape.push_back({{{{a, {}, Tint}, {b, {}, Tint}, {c, {}, Tint}, {d, {}, Tint}}}, nullptr});
    };
    Vec2 lastSide;
    for (size_t i = 1; i < Points.size(); ++i) {
        const Vec2 from = Points[i - 1];
        const Vec2 to = Points[i];
        const Vec2 along = (to - from).Normalized();
        // A repeated point gives no direction. Skipping it leaves lastSide alone, so the next
        // stretch still joins the last one drawn.
        if (along == Vec2::Zero) continue;
        const Vec2 side = Vec2{-along.y, along.x} * (Thickness / 2);
        // A bevel closes the gap on the outside of the bend.
        if (lastSide != Vec2::Zero) add(from + lastSide, from + side, from - lastSide, from - side);
        add(from - side, to - side, to + side, from + side);
        lastSide = side;
    }
}

}  // namespace Engine::Gui
