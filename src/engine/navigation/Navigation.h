#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec3.h"

namespace Engine {

/// Areas are numbered from 0, which is "Walkable". A mask has one bit for each.
inline constexpr int MaxNavAreas = 16;
inline constexpr int AllNavAreas = -1;

/// Which parts of the navigation mesh a query may use, and how gladly.
struct NavFilter {
    int AgentType = 0;
    int AreaMask = AllNavAreas;

    /// A metre in this area counts as `cost` metres; at least 1, which is also the default.
    void SetAreaCost(int area, float cost);
    float AreaCost(int area) const { return 1 + extraCosts.at(static_cast<size_t>(area)); }

private:
    std::array<float, MaxNavAreas> extraCosts{};
};

/// A way over the mesh, as straight legs between corners. The first corner is the start.
struct NavPath {
    std::vector<Vec3> Corners;
    bool Complete = false;  ///< False when the path only leads as near to its goal as the mesh allows.

    float Length() const;
};

/// A point on the mesh.
struct NavHit {
    Vec3 Position;
    int AreaMask = 0;  ///< The bit of the area that the point lies in.
};

/// Questions to the navigation meshes of all enabled `NavSurface` components.
class Navigation {
public:
    /// Returns the number of the area with this name, giving it the next free one when it is new.
    static int DefineArea(const std::string& name);
    /// -1 for an unknown name.
    static int AreaNamed(const std::string& name);
    /// The mask that holds only this area; 0 for an unknown name.
    static int AreaMaskNamed(const std::string& name);

    /// -1 for an unknown name.
    static int AgentTypeNamed(const std::string& name);

    static std::optional<NavHit> NearestPoint(Vec3 position, float radius, const NavFilter& filter = {});

    /// Fills `path` and returns true when both ends lie within a few metres of a mesh; see `NavPath::Complete`.
    /// Otherwise leaves it without corners.
    static bool FindPath(Vec3 from, Vec3 to, NavPath& path, const NavFilter& filter = {});
};

}  // namespace Engine
