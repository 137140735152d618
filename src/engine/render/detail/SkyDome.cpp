/*
 * Builds a dome of coloured rings around the eye and keeps it as one shared mesh, which is rebuilt
 * in place when the colours change.
 */
#include "engine/render/detail/SkyDome.h"

namespace Engine::Detail {
namespace {

constexpr int Sides = 24;
/// The height of each ring in degrees, and how much of the zenith's colour it has.
constexpr std::array<Vec2, 7> Rings{{{0, 0}, {3, 0.08f}, {8, 0.3f}, {16, 0.58f}, {28, 0.8f}, {50, 0.95f}, {90, 1}}};

MeshData Shape(Color zenith, Color horizon) {
    MeshData dome;
    std::vector<int>& triangles = dome.SubMeshes.emplace_back();
    for (int ring = 0; ring < std::ssize(Rings); ++ring) {
        for (int side = 0; side < Sides; ++side) {
            dome.Positions.push_back(Quat::FromEuler(-Rings[ring].x, 360.0f * side / Sides, 0) * Vec3::Forward);
            dome.Colors.push_back(Color::Lerp(horizon, zenith, Rings[ring].y));
            if (ring == 0) continue;
            const int left = ring * Sides + side;
            // The last side joins up with the first: in ring 1, side 23 has left 47 and right 24,
            // above 23 and 0.
            const int right = ring * Sides + (side + 1) % Sides;
            triangles.insert(triangles.end(), {left - Sides, left, right, left - Sides, right, right - Sides});
        }
    }
    return dome;
}

}  // namespace

Ref<Mesh> SkyDome(Color zenith, Color horizon) {
    static const Ref<Mesh> dome = Mesh::Create("Sky dome", Shape(zenith, horizon));
    const std::vector<Color>& colors = dome->Data().Colors;
    // The first vertex lies on the horizon and the last at the zenith, so these two show which
    // colours the mesh was built with.
    if (colors.front() != horizon || colors.back() != zenith) dome->Edit() = Shape(zenith, horizon);
    return dome;
}

}  // namespace Engine::Detail
