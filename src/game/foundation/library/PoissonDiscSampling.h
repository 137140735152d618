#pragma once

#include <vector>

#include "engine/math/Vec2.h"

/// Scatters points over a rectangle so that no two are closer than a radius.
class PoissonDiscSampling {
public:
    static std::vector<Engine::Vec2> GeneratePoints(float radius, Engine::Vec2 regionSize,
                                                    int triesBeforeRejection = 30);
    static bool IsValid(Engine::Vec2 candidate, Engine::Vec2 regionSize, float cellSize, float radius,
                        const std::vector<Engine::Vec2>& points, const std::vector<std::vector<int>>& grid);
};
