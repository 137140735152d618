#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "packages/traffic/WaypointGraph.h"

namespace Waypoints {

/// A square of the grid. Rows run along z, columns along x.
struct Cell {
    int Row = 0;
    int Column = 0;

    bool operator==(const Cell&) const = default;
};

/// Sorts a graph's waypoints into squares, and remembers where the cameras are.
class CellGrid {
public:
    CellGrid() = default;
    CellGrid(Engine::Ref<WaypointGraph> graph, float cellSize);

    float CellSize() const { return cellSize; }
    /// The cell that holds a position, or the nearest one when it lies off the grid.
    Cell CellAt(Engine::Vec3 position) const;
    /// Every cell whose row and column each differ from the centre's by at most `depth`.
    std::vector<Cell> CellsAround(Cell centre, int depth) const;

    const std::vector<int>& WaypointsIn(Cell cell) const;
    const std::vector<int>& SpawnWaypointsIn(Cell cell, AgentKind kind) const;
    /// The waypoints that are nearer than `radius`.
    std::vector<int> WaypointsWithin(Engine::Vec3 centre, float radius) const;
    /// Draws a spawn waypoint from the cells, favouring those near the camera and, less so, those it is heading for.
    /// `NoWaypoint` when the cells have none of that kind.
    int SelectSpawnWaypoint(const std::vector<Cell>& among, AgentKind kind, Engine::Vec3 cameraPosition,
                            Engine::Vec3 cameraForward) const;

    void TrackCamera(int cameraIndex, Engine::Vec3 position);
    /// Throws for a camera that is not tracked. The traffic system tracks camera 0.
    Cell CellOfCamera(int cameraIndex) const;

private:
    static constexpr int KindCount = 3;

    struct Contents {
        std::vector<int> All;
        std::vector<int> Spawns[KindCount];
    };

    size_t SlotOf(Cell cell) const;

    Engine::Ref<WaypointGraph> graph;
    float cellSize = 1;
    Engine::Vec3 corner;
    int rows = 1;
    int columns = 1;
    std::vector<Contents> cells{1};
    std::vector<Engine::Vec3> cameraPositions{1};
};

}  // namespace Waypoints
