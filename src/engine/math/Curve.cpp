/*
 * Samples keyed numbers and colours and builds the keys of number curves. Both `Evaluate` methods
 * handle an empty list first, because `Sample` reads the front and back keys. Nothing here sorts,
 * so points must be given in order of time.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace Engine {

namespace {

/// Finds the two keys around `time` and lets `between(before, after, fraction)` blend them.
template <class Key, class Between>
auto Sample(const std::vector<Key>& keys, float time, Between between) {
    // The first key later than `time`, so a time exactly on a key starts the next segment, and
    // `between` never gets two keys of equal time.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (after == keys.begin()) return keys.front().Value;
    if (after == keys.end()) return keys.back().Value;
    const Key& before = *(after - 1);
    return between(before, *after, Math::InverseLerp(before.Time, after->Time, time));
}

}  // namespace

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Eased(std::initializer_list<Vec2> points) {
    Curve curve;
    for (const Vec2 point : points) curve.Keys.push_back({point.x, point.y});
    return curve;
}

Curve Curve::Linear(std::initializer_list<Vec2> points) {
    Curve curve = Eased(points);
    for (std::size_t i = 1; i < curve.Keys.size(); ++i) {
        Key& before = curve.Keys[i - 1];
        Key& after = curve.Keys[i];
        before.SlopeOut = after.SlopeIn = (after.Value - before.Value) / (after.Time - before.Time);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    return Sample(Keys, time, [](const Key& before, const Key& after, float t) {
        // The part of the cubic that the slopes add; it vanishes at both keys. From (0, 0) to (1,
        // 1) with slopes of 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
        const float bend = t * (1 - t) * (after.Time - before.Time) * (before.SlopeOut * (1 - t) - after.SlopeIn * t);
        return Math::SmoothStep(before.Value, after.Value, t) + bend;
    });
}

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) return Color::White;
    return Sample(Keys, time, [](const Key& before, const Key& after, float t) {
        return Color::Lerp(before.Value, after.Value, t);
    });
}

}  // namespace Engine
