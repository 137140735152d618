/*
 * Divides a surface's plan into a grid of Detour tiles, builds each with TileBuilder, and searches
 * the result. The constructor sorts floors and blockers into the tiles they may touch and builds
 * them all without cuts. Later cuts go through Invalidate, which lists the affected tiles, and
 * then Rebuild, which makes just those again. For a path, Nearest supplies the spots at both ends,
 * FindPath searches between them, and CutCorners straightens the result with IsClear.
 */
#include "engine/navigation/detail/NavMesh.h"

#include <bit>
#include <stdexcept>

#include "engine/math/Geometry.h"

namespace Engine::Detail {

namespace {

// With 32-bit references this leaves ten bits for the salt, the fewest that Detour accepts.
constexpr int ReferenceBits = 22;  // Detour shares these between the tile's number and the polygon's.
constexpr int MaxSearchNodes = 32768;
constexpr int MaxCorridor = 4096;
constexpr int MaxCorners = 512;
constexpr float CloseRadius = 1.5f;   // Metres; most searches for a point end within it.
constexpr float CornerNudge = 0.02f;  // Metres; a walk between corners starts and ends this far off them.

dtQueryFilter ToDetour(const NavFilter& filter) {
    dtQueryFilter native;
    // The cast turns AllNavAreas, -1, into sixteen set bits, one for each area.
    native.setIncludeFlags(static_cast<unsigned short>(filter.AreaMask));
    for (int area = 0; area < MaxNavAreas; ++area) native.setAreaCost(area, filter.AreaCost(area));
    return native;
}

bool HasCosts(const NavFilter& filter) {
    for (int area = 0; area < MaxNavAreas; ++area) {
        if ((filter.AreaMask >> area & 1) && filter.AreaCost(area) > 1) return true;
    }
    return false;
}

Bounds BoundsOf(std::span<const Vec3> points) {
    // Starts at the first point, so that the world's origin is not drawn into the bounds.
    Bounds bounds{points.front(), {}};
    for (const Vec3 point : points) bounds.Encapsulate(point);
    return bounds;
}

}  // namespace

template <class Visit>
void NavMesh::ForEachTileUnder(std::span<const Vec3> polygon, Visit visit) {
    // Goes by the bounding box, so it may visit tiles that the polygon itself misses. In tile
    // units, an extent from 1.2 to 3.7 covers columns 1 to 3; parts outside the grid are clipped.
    const Bounds bounds = BoundsOf(polygon);
    const Vec3 low = (bounds.Min() - origin) / TileBuilder::TileSize;
    const Vec3 high = (bounds.Max() - origin) / TileBuilder::TileSize;
    const int lastRow = std::min(rows - 1, Math::FloorToInt(high.z));
    const int lastColumn = std::min(columns - 1, Math::FloorToInt(high.x));
    for (int row = std::max(0, Math::FloorToInt(low.z)); row <= lastRow; ++row) {
        for (int column = std::max(0, Math::FloorToInt(low.x)); column <= lastColumn; ++column) {
            visit(row * columns + column);
        }
    }
}

NavMesh::NavMesh(const NavSurface& owner)
    : surface(owner), floors(owner.Plan.Floors()), corridor(MaxCorridor), corners(MaxCorners) {
    // A plan without floors throws std::out_of_range here.
    Bounds extent = BoundsOf(floors.at(0).Corners);
    for (const NavPlan::Floor& floor : floors) extent.Encapsulate(BoundsOf(floor.Corners));
    origin = {std::floor(extent.Min().x), 0, std::floor(extent.Min().z)};
    columns = std::max(1, Math::CeilToInt((extent.Max().x - origin.x) / TileBuilder::TileSize));
    rows = std::max(1, Math::CeilToInt((extent.Max().z - origin.z) / TileBuilder::TileSize));
    tiles.resize(static_cast<size_t>(columns) * rows);

    // Rounded up to a power of two, so that tile numbers take whole bits and polygons get the
    // rest: 1000 tiles become 1024, with 4096 polygons each.
    const int maxTiles = static_cast<int>(std::bit_ceil(tiles.size()));
    const dtNavMeshParams layout{{origin.x, 0, origin.z},
                                 TileBuilder::TileSize,
                                 TileBuilder::TileSize,
                                 maxTiles,
                                 (1 << ReferenceBits) / maxTiles};
    if (dtStatusFailed(mesh.init(&layout)) || dtStatusFailed(query.init(&mesh, MaxSearchNodes))) {
        throw std::runtime_error("The navigation plan is too large for a mesh");
    }

    for (NavPlan::Floor& floor : floors) {
        // The tiles point into `floors`, which must not change its size from here on. Each tile
        // lists its floors in the plan's order.
        ForEachTileUnder(floor.Corners, [&](int tile) { tiles[tile].Floors.push_back(&floor); });
    }
    for (const NavPlan::Blocker& blocker : surface.Plan.Blockers()) {
        ForEachTileUnder(Footprint(blocker, surface.AgentRadius),
                         [&](int tile) { tiles[tile].Blockers.push_back(blocker); });
    }
    for (int tile = 0; tile < columns * rows; ++tile) Build(tile, {});
}

void NavMesh::Build(int tile, std::span<const NavPlan::Blocker> cuts) {
    const int column = tile % columns;
    const int row = tile / columns;
    // The old tile has to go first, because Detour refuses to add one where another still lies.
    if (const dtTileRef old = mesh.getTileRefAt(column, row, 0)) mesh.removeTile(old, nullptr, nullptr);
    if (tiles[tile].Floors.empty()) return;

    // A cut is made finely, so that the mesh still reaches the doors of a car.
    bool cutHere = false;
    for (const NavPlan::Blocker& cut : cuts) {
        ForEachTileUnder(Footprint(cut, surface.AgentRadius), [&](int under) { cutHere = cutHere || under == tile; });
    }
    const Vec3 corner = origin + Vec3(static_cast<float>(column), 0, static_cast<float>(row)) * TileBuilder::TileSize;
    builder.Begin(surface, corner, cutHere ? TileBuilder::FinestCell : surface.CellSize);
    // The order matters: where floors overlap the last one added counts, and blockers and cuts
    // then go on top of them.
    for (const NavPlan::Floor* floor : tiles[tile].Floors) builder.Paint(*floor);
    for (const NavPlan::Blocker& blocker : tiles[tile].Blockers) builder.Paint(blocker);
    for (const NavPlan::Blocker& cut : cuts) builder.Paint(cut);
    builder.AddTo(mesh, column, row);
}

void NavMesh::Invalidate(const NavPlan::Blocker& cut) {
    ForEachTileUnder(Footprint(cut, surface.AgentRadius), [&](int tile) {
        // The exchange returns the former mark, so a tile under several cuts is listed once.
        if (!std::exchange(tiles[tile].Stale, true)) staleTiles.push_back(tile);
    });
}

void NavMesh::Rebuild(std::span<const NavPlan::Blocker> cuts) {
    for (const int tile : staleTiles) {
        // Tiles are made from scratch, so `cuts` must hold every cut still in force, not just the
        // new ones.
        Build(tile, cuts);
        tiles[tile].Stale = false;
    }
    staleTiles.clear();
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 position, float radius, const NavFilter& filter) const {
    if (radius > CloseRadius) {
        // Tries the small, cheaper search first. A hit there is nearer than anything beyond
        // CloseRadius, so a radius of 3 is searched in full only when 1.5 finds nothing.
        if (const auto close = Nearest(position, CloseRadius, filter)) return close;
    }
    const dtQueryFilter native = ToDetour(filter);
    const Vec3 reach = Vec3::One * radius;
    Spot spot;
    query.findNearestPoly(&position.x, &reach.x, &native, &spot.Polygon, &spot.Hit.Position.x);
    // Detour searches a box, whose corners lie about 1.73 times the radius away; the distance
    // check narrows it to a sphere.
    if (spot.Polygon == 0 || Vec3::Distance(position, spot.Hit.Position) > radius) return std::nullopt;

    unsigned short flags = 0;
    mesh.getPolyFlags(spot.Polygon, &flags);
    spot.Hit.AreaMask = flags;
    return spot;
}

bool NavMesh::IsClear(const Spot& from, Vec3 to, const NavFilter& filter) const {
    const dtQueryFilter native = ToDetour(filter);
    // Stopping just short keeps a corner on the mesh's border from counting as a wall.
    const Vec3 end = Vec3::MoveTowards(to, from.Hit.Position, CornerNudge);
    dtRaycastHit hit{};
    // Detour sets t beyond 1 when the ray meets no wall.
    return dtStatusSucceed(query.raycast(from.Polygon, &from.Hit.Position.x, &end.x, &native, 0, &hit)) && hit.t >= 1;
}

bool NavMesh::FindPath(const Spot& from, const Spot& to, const NavFilter& filter, NavPath& path) {
    const dtQueryFilter native = ToDetour(filter);
    const Vec3 start = from.Hit.Position;
    Vec3 end = to.Hit.Position;
    int length = 0;
    // When the goal is out of reach, the corridor leads to the polygon found nearest to it. The
    // corridor and corner buffers are shared between calls, so two searches on one mesh must not
    // overlap.
    query.findPath(from.Polygon, to.Polygon, &start.x, &end.x, &native, corridor.data(), &length, MaxCorridor);
    if (length == 0) return false;

    const dtPolyRef last = corridor[length - 1];
    // Moves the end onto the polygon that was reached, since the goal lies outside the corridor.
    if (last != to.Polygon) query.closestPointOnPoly(last, &to.Hit.Position.x, &end.x, nullptr);
    int count = 0;
    const dtStatus status = query.findStraightPath(&start.x, &end.x, corridor.data(), length, &corners.front().x,
                                                   nullptr, nullptr, &count, MaxCorners);
    path.Corners.assign(corners.begin(), corners.begin() + count);
    // A path cut off at MaxCorners also counts as incomplete.
    path.Complete = count > 0 && last == to.Polygon && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    // With area costs a bend may be a deliberate way round dear ground, which a straight line
    // would cross.
    if (!HasCosts(filter)) CutCorners(path, filter);
    return count > 0;
}

/// The search measures between the middles of edges, so on large polygons it bends round corners that are no obstacle.
void NavMesh::CutCorners(NavPath& path, const NavFilter& filter) const {
    std::vector<Vec3>& points = path.Corners;
    for (size_t i = 0; i + 2 < points.size();) {
        const auto from = Nearest(Vec3::MoveTowards(points[i], points[i + 2], CornerNudge), CloseRadius, filter);
        // The ray ignores height, so a shortcut is taken only on nearly level ground. With corners
        // at heights 0, 1 and 0 and a step of 0.45 the middle one stays; otherwise the leg would
        // run through the rise.
        const bool level = std::abs(points[i + 1].y - points[i].y) <= surface.StepHeight &&
                           std::abs(points[i + 2].y - points[i].y) <= surface.StepHeight;
        if (level && from && IsClear(*from, points[i + 2], filter)) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            // Steps back because the corner before now has a new one after next, which it may see.
            // The loop still ends, as each step back costs a point. The first and last points are
            // never removed.
            if (i > 0) --i;
        } else {
            ++i;
        }
    }
}

}  // namespace Engine::Detail
