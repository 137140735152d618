/*
 * Sorts waypoint indices into square cells once, in the constructor, so that later queries look
 * only at the cells near a spot instead of the whole graph. Cells lie row by row in one vector,
 * and lookups clamp to the grid's edge, so a place outside it still finds a slot. Waypoints moved
 * or added afterwards are not sorted in again. Camera positions are kept apart from the cells and
 * change only through `TrackCamera`.
 */
#include "packages/traffic/CellGrid.h"

#include "engine/math/Geometry.h"
#include "engine/math/Random.h"

namespace Waypoints {

using namespace Engine;

namespace {

constexpr float AheadBonus = 0.5f;  // The extra weight of a cell straight ahead of the camera.

}  // namespace

// The graph must not be null. Cells are at least 1 wide, which keeps the divisions by `cellSize`
// sound, and an empty graph leaves the single empty cell of the defaults.
CellGrid::CellGrid(Ref<WaypointGraph> waypoints, float size)
    : graph(std::move(waypoints)), cellSize(std::max(1.0f, size)) {
    if (graph->All().empty()) return;
    // Starts at a real waypoint, since starting at the origin would stretch the grid out to it.
    Bounds extent{graph->At(0).Position, {}};
    for (const Waypoint& waypoint : graph->All()) extent.Encapsulate(waypoint.Position);
    corner = extent.Min();
    // The extra row takes in the far edge. With cells of 50, a depth of 120 gives 2 + 1 = 3 rows,
    // and so does exactly 100, whose last waypoint falls in row 2.
    rows = Math::FloorToInt(extent.Size.z / cellSize) + 1;
    columns = Math::FloorToInt(extent.Size.x / cellSize) + 1;
    cells.resize(static_cast<size_t>(rows) * columns);

    for (const Waypoint& waypoint : graph->All()) {
        Contents& contents = cells[SlotOf(CellAt(waypoint.Position))];
        contents.All.push_back(waypoint.Index);
        // A spawn point is listed once under each kind that it allows.
        for (int kind = 0; kind < KindCount && waypoint.SpawnPoint; ++kind) {
            if (waypoint.Allows(static_cast<AgentKind>(kind))) contents.Spawns[kind].push_back(waypoint.Index);
        }
    }
}

size_t CellGrid::SlotOf(Cell cell) const {
    // With 4 columns, row 2 and column 3 give slot 2 * 4 + 3 = 11.
    return static_cast<size_t>(Math::ClampInt(cell.Row, 0, rows - 1)) * columns +
           Math::ClampInt(cell.Column, 0, columns - 1);
}

Cell CellGrid::CellAt(Vec3 position) const {
    const Vec3 place = (position - corner) / cellSize;
    return {Math::ClampInt(Math::FloorToInt(place.z), 0, rows - 1),
            Math::ClampInt(Math::FloorToInt(place.x), 0, columns - 1)};
}

std::vector<Cell> CellGrid::CellsAround(Cell centre, int depth) const {
    // Still enough to span the grid from any cell in it, while a huge depth can no longer overflow
    // the sums below.
    depth = std::min(depth, rows + columns);
    std::vector<Cell> around;
    for (int row = std::max(0, centre.Row - depth); row <= std::min(rows - 1, centre.Row + depth); ++row) {
        for (int column = std::max(0, centre.Column - depth); column <= std::min(columns - 1, centre.Column + depth);
             ++column) {
            around.push_back({row, column});
        }
    }
    return around;
}

const std::vector<int>& CellGrid::WaypointsIn(Cell cell) const {
    return cells[SlotOf(cell)].All;
}

const std::vector<int>& CellGrid::SpawnWaypointsIn(Cell cell, AgentKind kind) const {
    return cells[SlotOf(cell)].Spawns[static_cast<int>(kind)];
}

std::vector<int> CellGrid::WaypointsWithin(Vec3 centre, float radius) const {
    std::vector<int> within;
    // Rounded up so that no cell within reach is missed: a radius of 120 with cells of 50 searches
    // 3 cells each way. The exact distance, height included, then decides.
    for (const Cell cell : CellsAround(CellAt(centre), Math::CeilToInt(radius / cellSize))) {
        for (const int index : WaypointsIn(cell)) {
            if (Vec3::Distance(graph->At(index).Position, centre) < radius) within.push_back(index);
        }
    }
    return within;
}

// Draws a cell in proportion to its weight, then one of its spawn waypoints evenly. The first pass
// adds up the weights; the second uses up a random share of that total, cell by cell.
int CellGrid::SelectSpawnWaypoint(const std::vector<Cell>& among, AgentKind kind, Vec3 cameraPosition,
                                  Vec3 cameraForward) const {
    const Vec3 facing = cameraForward.Flat().Normalized();
    const auto weightOf = [&](Cell cell) {
        if (SpawnWaypointsIn(cell, kind).empty()) return 0.0f;
        const Vec3 middle(static_cast<float>(cell.Column) + 0.5f, 0, static_cast<float>(cell.Row) + 0.5f);
        const Vec3 offset = (corner + middle * cellSize - cameraPosition).Flat();
        const float ahead = std::max(0.0f, Vec3::Dot(offset.Normalized(), facing));
        // Two cell lengths away, a cell straight ahead weighs 1.5 / 3 = 0.5, and one beside or
        // behind 1 / 3.
        return (1 + AheadBonus * ahead) / (1 + offset.Length() / cellSize);
    };

    float total = 0;
    for (const Cell cell : among) total += weightOf(cell);
    if (!(total > 0)) return NoWaypoint;

    float left = Random::Range(0.0f, total);
    Cell chosen;
    for (const Cell cell : among) {
        const float weight = weightOf(cell);
        if (weight == 0) continue;
        // Noted before the subtraction, so if rounding leaves a remainder after the last cell, the
        // last one with any weight stands. Cells without spawns are skipped, so the pick below
        // never meets an empty list.
        chosen = cell;
        if ((left -= weight) <= 0) break;
    }
    return Random::Pick(SpawnWaypointsIn(chosen, kind));
}

void CellGrid::TrackCamera(int cameraIndex, Vec3 position) {
    // Makes room for a camera's first position. A negative index passes this test and throws at
    // the next line.
    if (cameraIndex >= std::ssize(cameraPositions)) cameraPositions.resize(cameraIndex + 1);
    cameraPositions.at(cameraIndex) = position;
}

Cell CellGrid::CellOfCamera(int cameraIndex) const {
    return CellAt(cameraPositions.at(cameraIndex));
}

}  // namespace Waypoints
