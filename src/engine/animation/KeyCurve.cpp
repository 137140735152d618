#include "engine/animation/KeyCurve.h"

namespace Engine {
namespace {

float SlopeBetween(Vec2 from, Vec2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

/// The harmonic mean is at most twice the smaller slope, which keeps a cubic between its keys.
float SlopeAtKey(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve CurveThrough(const std::vector<Vec2>& points, bool loops) {
    Curve curve;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < count) {
            slope = SlopeAtKey(SlopeBetween(points[i - 1], points[i]), SlopeBetween(points[i], points[i + 1]));
        } else if (loops && count > 1) {
            slope = SlopeAtKey(SlopeBetween(points[count - 2], points[count - 1]), SlopeBetween(points[0], points[1]));
        }
        curve.Keys.push_back({points[i].x, points[i].y, slope, slope});
    }
    return curve;
}

}  // namespace Engine
