/*
 * Builds a tile by painting floors and blockers into a square grid of cells and handing that grid
 * to Recast's tile cache stages, whose polygons become Detour data. The calls must run in the
 * order Begin, floors, blockers, AddTo, because blockers compare themselves with the heights that
 * the floors left. All grids share the index row * side + column, and a paint of 0 means that the
 * cell is not walkable.
 */
#include "engine/navigation/detail/TileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

#include "engine/core/Log.h"
#include "engine/navigation/Navigation.h"

namespace Engine::Detail {

namespace {

constexpr float FinestLevel = 0.025f;  // Metres.
constexpr int TopLevel = 254;
constexpr float OutlineError = 0.9f;  // Cells by which a simplified outline may stray.
constexpr int PortalShift = 4;        // A cell's links hold its neighbours in the low bits, the tile's edges above.

/// Slopes get paints of their own, so that no polygon spans the bend at their foot.
unsigned char PaintOf(int area, bool sloped) {
    // The 1 keeps 0 free for unwalkable cells. Area 3 becomes 4 when flat and 4 + MaxNavAreas when
    // sloped, and AreaOf turns both back into 3. This needs areas below MaxNavAreas.
    return static_cast<unsigned char>(1 + area + (sloped ? MaxNavAreas : 0));
}

int AreaOf(unsigned char paint) {
    return (paint - 1) % MaxNavAreas;
}

/// The stages of Recast's work on one layer, freed together.
struct Tracing {
    ~Tracing() {
        dtFreeTileCachePolyMesh(&Memory, Polygons);
        dtFreeTileCacheContourSet(&Memory, Outlines);
    }

    bool Run(dtTileCacheLayer& layer, int climb) {
        return dtStatusSucceed(dtBuildTileCacheRegions(&Memory, layer, climb)) &&
               dtStatusSucceed(dtBuildTileCacheContours(&Memory, layer, climb, OutlineError, *Outlines)) &&
               dtStatusSucceed(dtBuildTileCachePolyMesh(&Memory, *Outlines, *Polygons));
    }

    // Must stay the first member: the other two are allocated through it while they are
    // initialised.
    dtTileCacheAlloc Memory;
    dtTileCacheContourSet* Outlines = dtAllocTileCacheContourSet(&Memory);
    dtTileCachePolyMesh* Polygons = dtAllocTileCachePolyMesh(&Memory);
};

}  // namespace

std::array<Vec3, 4> Footprint(const NavPlan::Blocker& blocker, float margin) {
    const Quat turn = Quat::FromYaw(blocker.Yaw);
    const Vec3 right = turn * Vec3::Right * (blocker.Size.x / 2 + margin);
    const Vec3 ahead = turn * Vec3::Forward * (blocker.Size.z / 2 + margin);
    const Vec3 centre = blocker.Centre;
    // The corners go round the outline in order, as ForEachCellIn needs, since it takes each
    // neighbouring pair as an edge.
    return {centre - right - ahead, centre - right + ahead, centre + right + ahead, centre + right - ahead};
}

void TileBuilder::Begin(const NavSurface& settings, Vec3 corner, float wantedCellSize) {
    surface = &settings;
    low = corner;
    // Rounding up makes whole cells fill the tile exactly. A wanted size of 0.3 gives 32 / 0.3 =
    // 106.7, so 107 cells of about 0.299 metres. The clamp keeps the side between 2 and 128, which
    // fits the byte in the layer's header.
    side = Math::CeilToInt(TileSize / Math::Clamp(wantedCellSize, FinestCell, TileSize / 2));
    cellSize = TileSize / static_cast<float>(side);
    const size_t count = static_cast<size_t>(side) * side;
    // Only the paints need clearing for a new tile. A blocker may read a leftover height in an
    // unpainted cell, but can then only clear a paint that is already 0.
    paints.assign(count, 0);
    heights.resize(count);
    levels.resize(count);
    links.resize(count);
    regions.resize(count);
}

/// Visits the cells whose middles lie in a convex polygon.
template <class Visit>
void TileBuilder::ForEachCellIn(std::span<const Vec3> polygon, Visit visit) const {
    // Gives the first cell whose middle lies at or beyond a coordinate. With cells of 0.25 metres,
    // 1.0 gives 4 - 0.5 = 3.5 and so cell 4, whose middle is at 1.125. Used for both the start and
    // the excluded end, it gives a middle on a shared edge to one polygon only.
    const auto firstFrom = [&](float metres) {
        return Math::ClampInt(Math::CeilToInt(metres / cellSize - 0.5f), 0, side);
    };
    const auto [south, north] = std::ranges::minmax(polygon, {}, &Vec3::z);
    for (int row = firstFrom(south.z - low.z), endRow = firstFrom(north.z - low.z); row < endRow; ++row) {
        const float z = low.z + (static_cast<float>(row) + 0.5f) * cellSize;
        float west = Math::Infinity;
        float east = -Math::Infinity;
        Vec3 from = polygon.back();
        for (const Vec3 to : polygon) {
            // Only edges that cross the row's middle line count. Their ends differ in z, so the
            // division below is never by zero.
            if ((from.z <= z) != (to.z <= z)) {
                const float x = from.x + (to.x - from.x) * (z - from.z) / (to.z - from.z);
                west = std::min(west, x);
                east = std::max(east, x);
            }
            from = to;
        }
        for (int column = firstFrom(west - low.x), end = firstFrom(east - low.x); column < end; ++column) {
            visit(row * side + column, low.x + (static_cast<float>(column) + 0.5f) * cellSize, z);
        }
    }
}

void TileBuilder::Paint(const NavPlan::Floor& floor) {
    const Vec3 first = floor.Corners.front();
    Vec3 normal;
    for (size_t i = 2; i < floor.Corners.size(); ++i) {
        // Summing the fan of triangles weights each by its area, so corners that lie almost in a
        // line do little harm.
        normal += Vec3::Cross(floor.Corners[i - 1] - first, floor.Corners[i] - first);
    }
    // An upright polygon covers no ground and has no height per cell.
    if (normal.y == 0) return;
    // Height gained per metre along x and z; the winding of the corners cancels out. A normal
    // along (-1, 2, 0) gives 0.5 for x, so a cell 4 metres along x from the first corner lies 2
    // metres higher.
    const Vec3 rise = normal.Flat() / -normal.y;
    const int area = floor.Area == NavPlan::SurfaceArea ? surface->DefaultArea : floor.Area;
    const unsigned char paint = PaintOf(area, rise != Vec3::Zero);

    ForEachCellIn(floor.Corners, [&](int cell, float x, float z) {
        // A cell holds one height, so where floors overlap the last one painted wins.
        paints[cell] = paint;
        heights[cell] = first.y + (x - first.x) * rise.x + (z - first.z) * rise.z;
    });
}

void TileBuilder::Paint(const NavPlan::Blocker& blocker) {
    // A floor stays open if the agent fits beneath the blocker or can step onto it. A blocker from
    // 0 to 2 metres, with an agent 2 metres tall and a step of 0.4, closes floors between -2 and
    // 1.6.
    const float lowestBlocked = blocker.Centre.y - blocker.Size.y / 2 - surface->AgentHeight;
    const float highestBlocked = blocker.Centre.y + blocker.Size.y / 2 - surface->StepHeight;
    // The margin keeps the agent's middle at least its radius away from the sides.
    ForEachCellIn(Footprint(blocker, surface->AgentRadius), [&](int cell, float, float) {
        if (heights[cell] > lowestBlocked && heights[cell] < highestBlocked) paints[cell] = 0;
    });
}

/// Turns the heights into the whole numbers that Recast works with. False when no cell is walkable.
bool TileBuilder::MeasureLevels() {
    float top = -Math::Infinity;
    low.y = Math::Infinity;
    for (size_t cell = 0; cell < paints.size(); ++cell) {
        if (paints[cell] == 0) continue;
        low.y = std::min(low.y, heights[cell]);
        top = std::max(top, heights[cell]);
    }
    // With nothing painted, both still hold their opposite infinities.
    if (top < low.y) return false;

    // Levels grow coarser with the tile's height range so that the highest still fits a byte: 10
    // metres give 10 / 254, about 0.039, while 2 metres stay at 0.025. The lower bound also avoids
    // dividing by zero on a level tile.
    levelHeight = std::max(FinestLevel, (top - low.y) / TopLevel);
    for (size_t cell = 0; cell < paints.size(); ++cell) {
        levels[cell] = paints[cell] ? static_cast<unsigned char>((heights[cell] - low.y) / levelHeight + 0.5f) : 0;
    }
    return true;
}

void TileBuilder::ConnectCells(int climb) {
    for (int row = 0, cell = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column, ++cell) {
            const auto link = [&](int direction, bool atEdge, int step) {
                // Across the tile's edge no neighbour can be checked, so the upper bit is set
                // regardless. A cell in column 0 of a middle row, with its other three neighbours
                // linked, gets 16 + 2 + 4 + 8 = 30.
                if (atEdge) return 1 << (direction + PortalShift);
                return paints[cell + step] && std::abs(levels[cell + step] - levels[cell]) <= climb ? 1 << direction
                                                                                                    : 0;
            };
            links[cell] = paints[cell] == 0
                              ? 0
                              : static_cast<unsigned char>(link(0, column == 0, -1) | link(1, row == side - 1, side) |
                                                           link(2, column == side - 1, 1) | link(3, row == 0, -side));
        }
    }
}

void TileBuilder::AddTo(dtNavMesh& mesh, int column, int row) {
    if (!MeasureLevels()) return;
    // The step in whole levels, rounded down: 0.4 metres at 0.039 per level gives 10.
    const int climb = Math::FloorToInt(surface->StepHeight / levelHeight);
    ConnectCells(climb);

    dtTileCacheLayerHeader header{};
    header.width = header.height = static_cast<unsigned char>(side);
    // The layer borrows the builder's own arrays, so they must not be resized while Recast runs.
    dtTileCacheLayer layer{&header, 0, levels.data(), paints.data(), links.data(), regions.data()};
    Tracing tracing;
    if (!tracing.Run(layer, climb)) {
        Log::Error("The navigation tile at {}, {} is too intricate to build", low.x, low.z);
        return;
    }
    dtTileCachePolyMesh& polygons = *tracing.Polygons;
    for (int i = 0; i < polygons.npolys; ++i) {
        // The paints have kept slopes apart during tracing and can now become plain areas. The
        // flag is read from the converted area, one bit for each: area 3 gives 8.
        polygons.areas[i] = static_cast<unsigned char>(AreaOf(polygons.areas[i]));
        polygons.flags[i] = static_cast<unsigned short>(1 << polygons.areas[i]);
    }

    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = polygons.flags,
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = DT_VERTS_PER_POLYGON,
                               .tileX = column,
                               .tileY = row,
                               .bmin = {low.x, low.y, low.z},
                               .bmax = {low.x + TileSize, low.y + TopLevel * levelHeight, low.z + TileSize},
                               .walkableHeight = surface->AgentHeight,
                               .walkableRadius = surface->AgentRadius,
                               .walkableClimb = surface->StepHeight,
                               .cs = cellSize,
                               .ch = levelHeight};
    unsigned char* data = nullptr;
    int size = 0;
    // Also false when tracing left no polygons, in which case the tile is simply left out.
    if (!dtCreateNavMeshData(&tile, &data, &size)) return;
    // With this flag the mesh owns the data once the call succeeds; after a failure it still has
    // to be freed here.
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        Log::Error("The navigation tile at {}, {} does not fit into its mesh", low.x, low.z);
    }
}

}  // namespace Engine::Detail
