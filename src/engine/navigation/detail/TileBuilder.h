#pragma once

#include <DetourNavMesh.h>

#include <vector>

#include "engine/navigation/NavPlan.h"
#include "engine/navigation/NavSurface.h"

namespace Engine::Detail {

/// The corners of a blocker on the ground, `margin` metres further out on every side.
std::array<Vec3, 4> Footprint(const NavPlan::Blocker& blocker, float margin);

/// Makes one square tile of a navigation mesh. The plan is flat, so it is painted straight into a layer of cells, which
/// spares the slow voxel stages; Recast then traces the outlines and cuts them into polygons.
class TileBuilder {
public:
    static constexpr float TileSize = 32;  ///< Metres.
    static constexpr float FinestCell = 0.25f;

    /// `corner` is the tile's lowest x and z.
    void Begin(const NavSurface& settings, Vec3 corner, float wantedCellSize);
    void Paint(const NavPlan::Floor& floor);
    /// After all floors.
    void Paint(const NavPlan::Blocker& blocker);
    /// Adds the tile to a mesh, unless nothing in it is walkable.
    void AddTo(dtNavMesh& mesh, int column, int row);

private:
    template <class Visit>
    void ForEachCellIn(std::span<const Vec3> polygon, Visit visit) const;
    bool MeasureLevels();
    void ConnectCells(int climb);

    const NavSurface* surface = nullptr;
    Vec3 low;
    int side = 0;  ///< Cells.
    float cellSize = 0;
    float levelHeight = 0;
    std::vector<float> heights;
    std::vector<unsigned char> paints;  ///< 0 where nobody may walk.
    std::vector<unsigned char> levels;
    std::vector<unsigned char> links;
    std::vector<unsigned char> regions;
};

}  // namespace Engine::Detail
