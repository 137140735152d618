/*
 * Keeps the navigation meshes in step with the obstacles that cut into them, but only when
 * somebody asks. Adding and removing just note what changed; Nearest and Revision then run Carve,
 * which moves the cuts, rebuilds the meshes and raises the revision once, however many changes had
 * piled up.
 */
#include "engine/navigation/detail/NavWorld.h"

#include "engine/core/Time.h"

namespace Engine::Detail {

namespace {

constexpr float RecutDistance = 0.2f;  // Metres.
constexpr float RecutAngle = 5;        // Degrees.
constexpr float RecutPeriod = 0.3f;    // Seconds.

bool Differ(const NavPlan::Blocker& one, const NavPlan::Blocker& other) {
    return Vec3::Distance(one.Centre, other.Centre) > RecutDistance ||
           Vec3::Distance(one.Size, other.Size) > RecutDistance ||
           std::abs(Math::DeltaAngle(one.Yaw, other.Yaw)) > RecutAngle;
}

}  // namespace

NavWorld& NavWorld::Get() {
    static NavWorld& world = *new NavWorld;  // Never destroyed: components may outlive any static.
    return world;
}

void NavWorld::Add(const NavSurface& surface) {
    if (surface.Plan.Floors().empty()) return;
    meshes.push_back(std::make_unique<NavMesh>(surface));
    for (const Carver& carver : carvers) {
        // A new mesh has to learn of the cuts already in force; an obstacle without a cut gets its
        // turn in Carve.
        if (carver.Cut) meshes.back()->Invalidate(*carver.Cut);
    }
    stale = true;
}

void NavWorld::Remove(const NavSurface& surface) {
    std::erase_if(meshes, [&](const auto& mesh) { return &mesh->Surface() == &surface; });
    stale = true;
}

void NavWorld::Add(const NavObstacle& obstacle) {
    carvers.push_back({&obstacle});
}

void NavWorld::Remove(const NavObstacle& obstacle) {
    const auto carver = std::ranges::find(carvers, &obstacle, &Carver::Obstacle);
    if (carver == carvers.end()) return;
    // The old area is known only from this entry, so it is invalidated before the entry goes.
    if (carver->Cut) Invalidate(*carver->Cut);
    carvers.erase(carver);
}

void NavWorld::Invalidate(const NavPlan::Blocker& cut) {
    for (const auto& mesh : meshes) mesh->Invalidate(cut);
    stale = true;
}

void NavWorld::Carve() {
    for (Carver& carver : carvers) {
        // An obstacle that keeps moving is recut at most once per period; its first cut does not
        // wait.
        if (carver.Cut && Time::UnscaledNow() < carver.CutTime + RecutPeriod) continue;
        const NavObstacle& obstacle = *carver.Obstacle;
        const auto cut = NavPlan::Blocker::Around(obstacle.Object(), obstacle.Center, obstacle.Size);
        // The comparison is with the cut in force, not with the last frame, so slow drift adds up:
        // two moves of 0.15 metres make 0.3 and pass the limit of 0.2. Values that are not finite
        // leave the old cut standing.
        if (!(cut.Centre + cut.Size).IsFinite() || (carver.Cut && !Differ(*carver.Cut, cut))) continue;
        if (carver.Cut) Invalidate(*carver.Cut);
        Invalidate(cut);
        carver.Cut = cut;
        carver.CutTime = Time::UnscaledNow();
    }
    if (!std::exchange(stale, false)) return;

    std::vector<NavPlan::Blocker> cuts;
    for (const Carver& carver : carvers) {
        if (carver.Cut) cuts.push_back(*carver.Cut);
    }
    for (const auto& mesh : meshes) mesh->Rebuild(cuts);
    ++revision;
}

unsigned NavWorld::Revision() {
    Carve();
    return revision;
}

std::optional<NavWorld::Place> NavWorld::Nearest(Vec3 position, float radius, const NavFilter& filter) {
    if (!position.IsFinite()) return std::nullopt;
    Carve();
    std::optional<Place> nearest;
    for (const auto& mesh : meshes) {
        if (mesh->Surface().AgentType != filter.AgentType) continue;
        if (const auto spot = mesh->Nearest(position, radius, filter)) {
            nearest = {mesh.get(), *spot};
            // Later meshes are asked only for spots within the distance already reached.
            radius = Vec3::Distance(position, spot->Hit.Position);
        }
    }
    return nearest;
}

}  // namespace Engine::Detail
