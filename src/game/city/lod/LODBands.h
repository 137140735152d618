#pragma once

#include <vector>

namespace Culvane::LOD {

/// The band that a measure falls in, between ascending thresholds that are each scaled by `bias`.
inline int BandOf(float measure, const std::vector<float>& thresholds, float bias = 1) {
    int band = 0;
    for (int index = 0; index < static_cast<int>(thresholds.size()); ++index) {
        if (measure > thresholds[index] * bias) band = index + 1;
    }
    return band;
}

}  // namespace Culvane::LOD
