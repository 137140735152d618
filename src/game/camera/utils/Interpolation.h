#pragma once

namespace Game::Character::Utils {

/// Easing between numbers or vectors. None of these clamps `t`.
class Interpolation {
public:
    template <class T>
    static T Lerp(T a, T b, float t) {
        return a * (1.0f - t) + b * t;
    }

    /// Slow at both ends.
    template <class T>
    static T LerpS(T a, T b, float t) {
        return Lerp(a, b, 3.0f * t * t - 2.0f * t * t * t);
    }

    /// Slow at the end only.
    template <class T>
    static T LerpS2(T a, T b, float t) {
        return Lerp(a, b, t + t * t - t * t * t);
    }

    /// LerpS2 from `b` to `a`.
    template <class T>
    static T LerpS3(T a, T b, float t) {
        return LerpS2(b, a, t);
    }
};

}  // namespace Game::Character::Utils
