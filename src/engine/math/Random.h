#pragma once

#include <cstdint>

#include "engine/math/Vec3.h"

namespace Engine {

/// A seeded stream of random numbers. Content and purely visual effects keep their own, so that they never disturb
/// the game's.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Next();
    /// 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float low, float high);
    /// The top excluded; `low` when the ends are equal.
    int Range(int low, int high);
    Vec2 InUnitCircle();
    Vec3 InUnitSphere();
    Vec3 OnUnitSphere();

    /// Throws for an empty list.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

private:
    std::uint64_t state;
};

/// The game's one shared stream.
namespace Random {

RandomStream& Shared();

inline void Seed(std::uint64_t seed) {
    Shared() = RandomStream(seed);
}
inline float Value() {
    return Shared().Value();
}
inline float Range(float low, float high) {
    return Shared().Range(low, high);
}
inline int Range(int low, int high) {
    return Shared().Range(low, high);
}
inline Vec2 InUnitCircle() {
    return Shared().InUnitCircle();
}
inline Vec3 InUnitSphere() {
    return Shared().InUnitSphere();
}
inline Vec3 OnUnitSphere() {
    return Shared().OnUnitSphere();
}
template <class List>
decltype(auto) Pick(List& list) {
    return Shared().Pick(list);
}

}  // namespace Random

}  // namespace Engine
