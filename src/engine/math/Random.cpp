/*
 * Draws random numbers from a single 64-bit counter. Everything else is shaped from `Next`, so the
 * order and number of calls decide what later calls return. The shapes redraw until a point fits
 * and so use up a varying number of draws.
 */
#include "engine/math/Random.h"

namespace Engine {

std::uint32_t RandomStream::Next() {
    // A counter passed through a 64-bit mixing function: neighbouring seeds give unrelated streams.
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float RandomStream::Value() {
    // 24 bits fit a float exactly, and dividing by the largest of them makes 1 reachable.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1 << 24) - 1);
}

float RandomStream::Range(float low, float high) {
    return Math::LerpUnclamped(low, high, Value());
}

int RandomStream::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // The high half of the product scales the draw to 0..|span| - 1 without a division. `Range(3,
    // 0)` gives 3, 2 or 1.
    const auto steps = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(low + (span < 0 ? -steps : steps));
}

Vec2 RandomStream::InUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrLength() <= 1) return point;
    }
}

Vec3 RandomStream::InUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrLength() <= 1) return point;
    }
}

Vec3 RandomStream::OnUnitSphere() {
    for (;;) {
        // Points too close to the centre normalize to zero and are drawn again.
        const Vec3 direction = InUnitSphere().Normalized();
        if (direction != Vec3::Zero) return direction;
    }
}

RandomStream& Random::Shared() {
    static RandomStream stream;
    return stream;
}

}  // namespace Engine
