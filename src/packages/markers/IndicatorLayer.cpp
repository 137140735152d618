#include "packages/markers/IndicatorLayer.h"

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/ui/TextLayout.h"
#include "packages/markers/EdgeReach.h"
#include "packages/markers/Marker.h"
#include "packages/markers/MarkerSystem.h"

namespace Markers {

using namespace Engine;

void IndicatorLayer::Build(Gui::Shape& shape) const {
    const Ref<MarkerSystem> system = MarkerSystem::Instance();
    if (!system || !system->Player) return;
    const Ref<Camera> camera = system->Camera ? system->Camera : Camera::Main();
    if (!camera) return;

    for (const Ref<Marker>& marker : Marker::All()) {
        const MarkerSettings* settings = marker->Settings.Get();
        if (!settings || !settings->ShowIndicator || system->AreIndicatorsHidden(marker->Settings)) continue;
        const Vec3 position = marker->Object().Position();
        const float distance = Vec3::Distance(position, system->Player->Position());
        if (settings->IndicatorRange > 0 && distance > settings->IndicatorRange) continue;
        AddIndicator(shape, *settings, camera->WorldToViewport(position + marker->IndicatorOffset), distance);
    }
}

void IndicatorLayer::AddIndicator(Gui::Shape& shape, const MarkerSettings& settings, Vec3 viewportPoint,
                                  float distance) const {
    const Rect view = Box()->LocalRect();
    const bool isBehind = viewportPoint.z <= 0;
    const bool isOutOfView = isBehind || !Rect{0, 0, 1, 1}.Contains(viewportPoint.XY());
    if (!viewportPoint.IsFinite() || (isOutOfView && !settings.ShowOffScreen)) return;

    Vec2 offset = Gui::PointIn(view, viewportPoint.XY()) - view.Center();
    // What is behind the player belongs on the lower edge, on the side to which he should turn.
    if (isBehind) offset = {-offset.x, -std::max(std::abs(offset.y), 1.0f)};
    if (isOutOfView) offset /= EdgeReach(offset, view.Size() / 2 - EdgeMargin, true);

    const Vec2 centre = view.Center() + offset;
    const Vec2 size = Vec2::One * settings.IndicatorSize;
    const Color tint = settings.Tint * Tint;
    shape.push_back(Gui::Quad::OfSprite(Gui::RectAround(centre, size), settings.Icon, tint));
    const bool arrowIsBelow = isOutOfView && offset.y < 0;
    if (isOutOfView && Arrow) {
        shape.push_back(Gui::Quad::OfSprite(Gui::RectAround(centre + Vec2{0, size.y * 0.8f}, size / 2), Arrow, tint));
        shape.back().Turn(centre, Vec2::SignedAngle(Vec2::Up, offset));
    }
    if (!settings.ShowDistance) return;

    static Gui::TextLayout caption;
    caption.Set(fmt::format("{} m", Math::RoundToInt(distance)), {.Size = FontSize, .Bold = true});
    const Vec2 place = centre + Vec2{0, (size.y + caption.Size().y) / (arrowIsBelow ? 2 : -2)};
    caption.Build(shape, Gui::RectAround(place + Vec2{2, -2}, {}), Gui::At::Centre, Color::Black.WithAlpha(0.7f),
                  Object());
    caption.Build(shape, Gui::RectAround(place, {}), Gui::At::Centre, Tint, Object());
}

}  // namespace Markers
