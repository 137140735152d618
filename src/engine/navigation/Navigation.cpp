/*
 * Keeps the names of areas and agent types, and answers point and path queries by way of NavWorld,
 * which picks the mesh. A name's number is its index in its list; names are only ever appended, so
 * numbers stay valid once given out.
 */
#include "engine/navigation/Navigation.h"

#include <stdexcept>

#include "engine/navigation/detail/NavWorld.h"

namespace Engine {

using Detail::NavWorld;

namespace {

using Names = std::vector<std::string>;

Names& AreaNames() {
    static Names names{"Walkable"};
    return names;
}

Names& AgentTypeNames() {
    static Names names{"Humanoid"};
    return names;
}

int NumberOf(const Names& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int Define(Names& names, const std::string& name) {
    if (NumberOf(names, name) < 0) names.push_back(name);
    return NumberOf(names, name);
}

}  // namespace

void NavFilter::SetAreaCost(int area, float cost) {
    // Stores only what exceeds 1, so that a zeroed array means the default cost: 3 is kept as 2,
    // and 0.5 is raised to 1. An area out of range throws.
    extraCosts.at(area) = std::max(0.0f, cost - 1);
}

float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < Corners.size(); ++i) length += Vec3::Distance(Corners[i - 1], Corners[i]);
    return length;
}

int Navigation::DefineArea(const std::string& name) {
    // Only a new name needs room; a known one still gets its number when the list is full.
    if (AreaNamed(name) < 0 && AreaNames().size() == MaxNavAreas) {
        throw std::length_error("There is no room for the navigation area " + name);
    }
    return Define(AreaNames(), name);
}

int Navigation::AreaNamed(const std::string& name) {
    return NumberOf(AreaNames(), name);
}

int Navigation::AreaMaskNamed(const std::string& name) {
    const int area = AreaNamed(name);
    // Area 3 gives 8.
    return area < 0 ? 0 : 1 << area;
}

int Navigation::AgentTypeNamed(const std::string& name) {
    return NumberOf(AgentTypeNames(), name);
}

std::optional<NavHit> Navigation::NearestPoint(Vec3 position, float radius, const NavFilter& filter) {
    const auto place = NavWorld::Get().Nearest(position, radius, filter);
    return place ? std::optional(place->Spot.Hit) : std::nullopt;
}

bool Navigation::FindPath(Vec3 from, Vec3 to, NavPath& path, const NavFilter& filter) {
    path.Corners.clear();
    path.Complete = false;
    const auto start = NavWorld::Get().Nearest(from, NavWorld::SnapRadius, filter);
    if (!start || !to.IsFinite()) return false;
    // Searched on the start's own mesh, as a path cannot cross from one surface's mesh to another.
    const auto end = start->Mesh->Nearest(to, NavWorld::SnapRadius, filter);
    return end && start->Mesh->FindPath(start->Spot, *end, filter, path);
}

}  // namespace Engine
