#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/AnimationClip.h"

// Reading the evenly spaced values of a clip. These run for every bone in every frame, so they are inline.

namespace Engine {

inline Vec3 Between(Vec3 from, Vec3 to, float t) {
    return Vec3::LerpUnclamped(from, to, t);
}

/// The short way, and not normalised: a pose is normalised once, as it is written.
inline Quat Between(Quat from, Quat to, float t) {
    const float a = 1 - t;
    const float b = Quat::Dot(from, to) < 0 ? -t : t;
    return {from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b};
}

inline RootMotion Between(const RootMotion& from, const RootMotion& to, float t) {
    return from * (1 - t) + to * t;
}

/// `values` must not be empty; `phase` is from 0 to 1.
template <class T>
T ValueAt(const std::vector<T>& values, float phase) {
    const int last = static_cast<int>(values.size()) - 1;
    if (last == 0) return values[0];
    const float place = phase * static_cast<float>(last);
    const int index = std::clamp(static_cast<int>(place), 0, last - 1);
    return Between(values[index], values[index + 1], place - static_cast<float>(index));
}

}  // namespace Engine
