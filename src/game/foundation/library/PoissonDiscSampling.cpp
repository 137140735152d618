/*
 * Grows a scatter of points outwards from the middle of the region. Each round draws a random
 * spawn point and tries places around it; IsValid checks each one against the region and the grid
 * of earlier points. An accepted point also becomes a spawn point, and the work ends when no spawn
 * points are left.
 */
#include "game/foundation/library/PoissonDiscSampling.h"

#include <numbers>

#include "engine/core/Containers.h"
#include "engine/math/Random.h"
#include "game/foundation/library/maths/VectorExtension.h"

using namespace Engine;

// radius must be above zero, because positions are divided by the cell size. With radius 10 and a
// region of 100 by 50 a cell is about 7.07 wide and the grid is 15 by 8.
std::vector<Vec2> PoissonDiscSampling::GeneratePoints(float radius, Vec2 regionSize, int triesBeforeRejection) {
    // A cell is too small for two points. It holds the number of its point, counted from 1.
    const float cellSize = radius / std::numbers::sqrt2_v<float>;
    std::vector grid(Math::CeilToInt(regionSize.x / cellSize),
                     std::vector<int>(Math::CeilToInt(regionSize.y / cellSize)));
    std::vector<Vec2> points;
    // The centre is only a seed; it is not itself among the points returned.
    std::vector<Vec2> spawnPoints{regionSize / 2};

    // The centre is taken by value because it comes from spawnPoints, and the push_back below may
    // move that vector's storage.
    const auto tryAround = [&](Vec2 centre) {
        for (int attempt = 0; attempt < triesBeforeRejection; ++attempt) {
            const float angle = Random::Value() * 2 * Math::Pi;
            const Vec2 candidate = centre + Vec2{std::sin(angle), std::cos(angle)} * Random::Range(radius, 2 * radius);
            if (!IsValid(candidate, regionSize, cellSize, radius, points, grid)) continue;
            points.push_back(candidate);
            spawnPoints.push_back(candidate);
            const Pos cell = VectorExtension::ConvetPos(candidate / cellSize);
            // Set after the push_back, so the size is the new point's number, counted from 1.
            grid.at(cell.x).at(cell.y) = SizeOf(points);
            return true;
        }
        return false;
    };
    while (!spawnPoints.empty()) {
        const int index = Random::Range(0, SizeOf(spawnPoints));
        // A spawn point goes only after a whole batch of tries fails; after a success it may be
        // drawn again.
        if (!tryAround(spawnPoints[index])) spawnPoints.erase(spawnPoints.begin() + index);
    }
    return points;
}

bool PoissonDiscSampling::IsValid(Vec2 candidate, Vec2 regionSize, float cellSize, float radius,
                                  const std::vector<Vec2>& points, const std::vector<std::vector<int>>& grid) {
    // Points three cells apart differ by more than two cell widths, about 1.41 radii, so farther
    // cells need no check.
    constexpr int Reach = 2;  // Cells.
    if (candidate.x < 0 || candidate.x >= regionSize.x || candidate.y < 0 || candidate.y >= regionSize.y) return false;
    const Pos cell = VectorExtension::ConvetPos(candidate / cellSize);
    for (int x = std::max(0, cell.x - Reach); x <= std::min(cell.x + Reach, SizeOf(grid) - 1); ++x) {
        for (int y = std::max(0, cell.y - Reach); y <= std::min(cell.y + Reach, SizeOf(grid[x]) - 1); ++y) {
            const int number = grid[x][y];
            // Zero marks an empty cell. A point exactly one radius away is allowed.
            if (number != 0 && (candidate - points.at(number - 1)).SqrLength() < radius * radius) return false;
        }
    }
    return true;
}
