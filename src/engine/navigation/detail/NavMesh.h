#pragma once

#include <DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/navigation/Navigation.h"
#include "engine/navigation/detail/TileBuilder.h"

namespace Engine::Detail {

/// The tiles of one surface, and the searches on them.
class NavMesh {
public:
    /// A point with the polygon that it lies on.
    struct Spot {
        NavHit Hit;
        dtPolyRef Polygon = 0;
    };

    explicit NavMesh(const NavSurface& owner);

    const NavSurface& Surface() const { return surface; }

    /// Marks the tiles under a cut that has come or gone.
    void Invalidate(const NavPlan::Blocker& cut);
    /// Makes the marked tiles again, around the given cuts.
    void Rebuild(std::span<const NavPlan::Blocker> cuts);

    std::optional<Spot> Nearest(Vec3 position, float radius, const NavFilter& filter) const;
    bool FindPath(const Spot& from, const Spot& to, const NavFilter& filter, NavPath& path);
    /// Whether a straight walk stays on the mesh.
    bool IsClear(const Spot& from, Vec3 to, const NavFilter& filter) const;

private:
    struct Tile {
        std::vector<NavPlan::Floor*> Floors;
        std::vector<NavPlan::Blocker> Blockers;
        bool Stale = false;
    };

    template <class Visit>
    void ForEachTileUnder(std::span<const Vec3> polygon, Visit visit);
    void Build(int tile, std::span<const NavPlan::Blocker> cuts);
    void CutCorners(NavPath& path, const NavFilter& filter) const;

    const NavSurface& surface;
    std::vector<NavPlan::Floor> floors;
    Vec3 origin;
    int columns = 0;
    int rows = 0;
    std::vector<Tile> tiles;
    std::vector<int> staleTiles;
    TileBuilder builder;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    std::vector<dtPolyRef> corridor;
    std::vector<Vec3> corners;
};

}  // namespace Engine::Detail
