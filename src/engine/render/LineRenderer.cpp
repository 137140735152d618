/*
 * Turns a list of points into a ribbon for the draw queue, with bounds that allow for its width.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/detail/DrawQueue.h"

namespace Engine {

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return InWorldSpace ? Points[index] : Object().PointToWorld(Points[index]);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds{Points.empty() ? Object().Position() : WorldPoint(0), Vec3::Zero};
    for (std::size_t i = 1; i < Points.size(); ++i) bounds.Encapsulate(WorldPoint(i));
    // The points alone span only the centre line, so the box grows by the wider end.
    bounds.Size += Vec3::One * std::max(StartWidth, EndWidth);
    return bounds;
}

void LineRenderer::Submit(Detail::DrawQueue& queue) const {
    // A single point would make `along` 0 / 0.
    if (Points.size() < 2) return;
    std::vector<Detail::RibbonPoint> ribbon;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        // Goes by index, not by distance: five points get 0, 0.25, 0.5, 0.75 and 1.
        const float along = static_cast<float>(i) / static_cast<float>(Points.size() - 1);
        ribbon.push_back(
            {WorldPoint(i), Math::Lerp(StartWidth, EndWidth, along), Color::Lerp(StartColor, EndColor, along), along});
    }
    queue.BeginPatches();
    queue.AddRibbon(ribbon, false);
}

}  // namespace Engine
