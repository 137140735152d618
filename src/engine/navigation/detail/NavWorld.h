#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/detail/NavMesh.h"

namespace Engine::Detail {

/// The meshes of the enabled surfaces, and the obstacles that cut into them.
class NavWorld {
public:
    /// Metres from a mesh within which an agent, or an end of a path, counts as being on it.
    static constexpr float SnapRadius = 5;

    /// A spot with the mesh that it lies on.
    struct Place {
        NavMesh* Mesh;
        NavMesh::Spot Spot;
    };

    static NavWorld& Get();

    void Add(const NavSurface& surface);
    void Remove(const NavSurface& surface);
    void Add(const NavObstacle& obstacle);
    void Remove(const NavObstacle& obstacle);

    /// Both first bring the cuts up to date.
    std::optional<Place> Nearest(Vec3 position, float radius, const NavFilter& filter);
    /// Grows whenever a mesh changes.
    unsigned Revision();

private:
    struct Carver {
        const NavObstacle* Obstacle;
        std::optional<NavPlan::Blocker> Cut;
        float CutTime = 0;
    };

    void Invalidate(const NavPlan::Blocker& cut);
    void Carve();

    std::vector<std::unique_ptr<NavMesh>> meshes;
    std::vector<Carver> carvers;
    unsigned revision = 0;
    bool stale = false;
};

}  // namespace Engine::Detail
