/*
 * Turns a list of route points into a ribbon with two vertices per point and two triangles per
 * leg. SetPositions stores the points, from which GetVertices and GetTriangles rebuild their
 * buffers for the mesh. LeftAt picks the side for the first vertex of each pair; a change of side
 * along the route would twist the ribbon. WhenAwake has to run first, as it creates the mesh.
 */
#include "game/ui/gps/AdvancedGPSRenderer.h"

#include <algorithm>
#include <array>

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Game::GPS {

using namespace Engine;

namespace {

constexpr std::size_t IndicesPerLeg = 6;
// Room for ten more points: 20 vertices, and 54 indices for nine legs.
constexpr std::size_t SpareVertices = 20;
constexpr std::size_t SpareIndices = 54;

}  // namespace

void AdvancedGPSRenderer::SetPositions(const RoutePositions& newPositions) {
    if (!newPositions) {
        meshRenderer->SetEnabled(false);
        return;
    }
    if (newPositions->size() < 2) {
        Log::Error("Less than two positions");
        return;
    }
    meshRenderer->SetEnabled(true);
    positions = *newPositions;

    MeshData& ribbon = mesh->Edit();
    ribbon.Positions = GetVertices();
    ribbon.SubMeshes = {GetTriangles()};
    ribbon.Uvs[0].assign(ribbon.Positions.size(), Vec2::Zero);
    ribbon.RecalculateNormals();
}

Vec3 AdvancedGPSRenderer::GetDirOfOffset(const Vec3& first, const Vec3& second) {
    // Travel along +Z gives -X, the side called left here; the result is level whatever the slope
    // of the leg.
    return Vec3::Cross(second - first, Vec3::Up).Normalized();
}

Vec3 AdvancedGPSRenderer::GetDirOfOffset(const Vec3& first, const Vec3& second, const Vec3& third) {
    if (first == second) return GetDirOfOffset(second, third);
    if (second == third) return GetDirOfOffset(first, second);
    // Both unit vectors point at the middle point, so their sum leans to the outside of the bend.
    // On a straight run they cancel, and the first leg's own side is used.
    const Vec3 outward = ((second - first).Flat().Normalized() + (second - third).Flat().Normalized()).Normalized();
    return outward == Vec3::Zero ? GetDirOfOffset(first, second) : outward;
}

bool AdvancedGPSRenderer::IsRightTurn(const Vec3& dirOfBisec, const Vec3& first, const Vec3& second) {
    return Vec3::Dot(dirOfBisec, GetDirOfOffset(first, second)) > 0;
}

const std::vector<Vec3>& AdvancedGPSRenderer::GetVertices() {
    const std::size_t used = positions.size() * 2;
    // The buffer only grows: 70 points need 140 vertices and get 160, which 65 points then reuse.
    // Resetting every entry clears the remains of a longer route.
    verticesArray.assign(verticesArray.size() < used ? used + SpareVertices : verticesArray.size(), nullVector);
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const Vec3 side = LeftAt(index) * (Width / 2);
        verticesArray[2 * index] = (positions[index] + side).WithY(Y);
        verticesArray[2 * index + 1] = (positions[index] - side).WithY(Y);
    }
    return verticesArray;
}

Vec3 AdvancedGPSRenderer::LeftAt(std::size_t index) const {
    const Vec3 here = positions[index];
    if (index == 0) return GetDirOfOffset(here, positions.at(1));
    const Vec3 before = positions[index - 1];
    if (index + 1 == positions.size()) return GetDirOfOffset(before, here);
    const Vec3 outward = GetDirOfOffset(before, here, positions[index + 1]);
    // On a right turn outward already lies on the left; otherwise it is flipped. If the first two
    // points coincide, there is no leg to test against, and outward is already the next leg's
    // left.
    return IsRightTurn(outward, before, here) || (index == 1 && before == here) ? outward : -outward;
}

const std::vector<int>& AdvancedGPSRenderer::GetTriangles() {
    const int legs = std::max(SizeOf(positions) - 1, 0);
    const std::size_t used = legs * IndicesPerLeg;
    // Spare indices are 0, and a triangle with three equal corners draws nothing.
    trianglesArray.assign(trianglesArray.size() < used ? used + SpareIndices : trianglesArray.size(), 0);
    for (int leg = 0; leg < legs; ++leg) {
        const int first = 2 * leg;
        // Leg 0 gets 3, 1, 0 and 3, 0, 2; both wind the same way and so face the same side.
        std::ranges::copy(std::array{first + 3, first + 1, first, first + 3, first, first + 2},
                          trianglesArray.begin() + leg * IndicesPerLeg);
    }
    return trianglesArray;
}

void AdvancedGPSRenderer::WhenAwake() {
    meshRenderer = GetComponent<MeshRenderer>();
    if (Material) {
        meshRenderer->SetSharedMaterial(Material);
        meshRenderer->OwnMaterial()->SetMainColor(Color);
    }
    meshRenderer->Mesh = mesh = Mesh::Create("Route");
    // The points are used directly as vertices, so the object must sit at the origin.
    Object().SetPosition(Vec3::Zero);
    verticesArray.resize(2 * DefaultPathLenght);
    trianglesArray.resize((DefaultPathLenght - 1) * IndicesPerLeg);
}

void AdvancedGPSRenderer::WhenDestroyed() {
    Destroy(mesh);
}

}  // namespace Game::GPS
