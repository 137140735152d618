#pragma once

namespace Tween {

/// How a tween spends its time.
enum class Ease { Linear, OutQuadratic, OutExponential, OutBack };

/// The fraction of the way that is covered after the fraction `t` of the time. Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace Tween
