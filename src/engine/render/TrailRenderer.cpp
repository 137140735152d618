/*
 * Records where the object has been and draws the points as ribbons whose width and colour change
 * with age. `AfterFrame` drops expired points before it adds a new one, and `Submit` strings the
 * rest together. A point with `EndsStretch` closes its ribbon, so a pause in emitting leaves a
 * gap.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/detail/DrawQueue.h"

namespace Engine {

void TrailRenderer::AfterFrame() {
    const float now = Time::Now();
    std::erase_if(points, [&](const Point& point) { return now - point.Time > Lifetime; });
    if (!Emitting) {
        if (!points.empty()) points.back().EndsStretch = true;
        return;
    }
    const Vec3 position = Object().Position();
    // After a closed stretch a point is added whatever the distance, so the new ribbon starts
    // where emitting resumes.
    if (points.empty() || points.back().EndsStretch || Vec3::Distance(points.back().Position, position) >= Spacing) {
        points.push_back({position, now});
    }
}

void TrailRenderer::WhenDisabled() {
    Renderer::WhenDisabled();
    // Points kept here could join the old place to a new one when the trail is enabled again.
    Clear();
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{Object().Position(), Vec3::Zero};
    for (const Point& point : points) bounds.Encapsulate(point.Position);
    bounds.Size += Vec3::One * std::max(StartWidth, EndWidth);
    return bounds;
}

void TrailRenderer::Submit(Detail::DrawQueue& queue) const {
    if (points.empty()) return;
    queue.BeginPatches();
    std::vector<Detail::RibbonPoint> stretch;
    const auto extend = [&](const Point& point) {
        const float age = Math::InverseLerp(0, Lifetime, Time::Now() - point.Time);
        stretch.push_back(
            {point.Position, Math::Lerp(StartWidth, EndWidth, age), Color::Lerp(StartColor, EndColor, age), age});
        if (point.EndsStretch) queue.AddRibbon(std::exchange(stretch, {}), LiesFlat);
    };
    std::ranges::for_each(points, extend);
    // Extends the trail to the object's present place, which may lie less than `Spacing` past the
    // last point, and closes the final ribbon so that it is handed over.
    extend({Object().Position(), Time::Now(), true});
}

}  // namespace Engine
