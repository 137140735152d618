#pragma once

namespace Culvane::LOD {

/// What the bands of detail are measured in.
enum class CalculatorMode { Distance = 0, ScreenHeightSpace = 1 };

}  // namespace Culvane::LOD
