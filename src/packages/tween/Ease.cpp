/*
 * Clamps t at both ends, then turns the time left into distance covered by a closed formula for
 * the chosen curve.
 */
#include "packages/tween/Ease.h"

#include <cmath>

namespace Tween {

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // OutExponential by itself would end at about 0.999, so the exact end comes from here.
    if (t >= 1) return 1;
    constexpr float Overshoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::OutQuadratic:
            return 1 - left * left;
        case Ease::OutExponential:
            return 1 - std::exp2(-10 * t);
        case Ease::OutBack:
            // Exceeds 1 once left is under 1.7 / 2.7, peaks near 1.1, then settles back.
            return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
        default:
            return t;
    }
}

}  // namespace Tween
