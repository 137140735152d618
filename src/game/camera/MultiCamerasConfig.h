#pragma once

#include <vector>

#include "engine/core/Asset.h"

/// Splits the view distance between the cameras of a stack.
class MultiCamerasConfig : public Engine::Asset {
public:
    int CamerasNumber = 1;
    std::vector<float> camerasFarClipPlans;  ///< Each camera's share of the distance, nearest first.

    /// Cameras count from 1.
    float GetFarClipPlan(int cameraNumber) const;
};
