#include "engine/ui/Clip.h"

#include "engine/ui/detail/Canvases.h"

namespace Engine::Gui {

void Clip::PassDown(Inherited& state) const {
    constexpr size_t RoundSides = 40;
    std::array<Vec2, RoundSides> outline{At::BottomLeft, At::BottomRight, At::TopRight, At::TopLeft};
    const size_t count = Round ? RoundSides : 4;
    const Rect area = Box()->LocalRect();
    for (size_t i = 0; i < count; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / RoundSides;
        const Vec2 fraction = Round ? At::Centre + Vec2{std::cos(angle), std::sin(angle)} / 2 : outline[i];
        outline[i] = Object().PointToWorld(Vec3(PointIn(area, fraction))).XY();
    }
    state.ClipTo(std::span(outline).first(count));
}

}  // namespace Engine::Gui
