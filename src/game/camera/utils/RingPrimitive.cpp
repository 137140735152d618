/*
 * Builds a flat ring, elliptical when its radii differ, as a mesh on a new object. Create and
 * Generate share GenerateGeometry, so both clamp sizes and segments alike. Generate replaces only
 * the geometry, so the ring passed to it must already have a renderer with a mesh.
 */
#include "game/camera/utils/RingPrimitive.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Game::Character::Utils {

using namespace Engine;

namespace {

constexpr float LargestSize = 100;  ///< Metres.
constexpr int FewestSegments = 3;
constexpr int MostSegments = 100;

MeshData GenerateGeometry(float radiusA, float radiusB, float thickness, int segments) {
    for (float* size : {&radiusA, &radiusB, &thickness}) *size = std::clamp(*size, 0.0f, LargestSize);
    segments = std::clamp(segments, FewestSegments, MostSegments);
    // Radii of 2 and 4 give 0.5; the test avoids dividing by a zero radiusB.
    const float outerUvScale = radiusB > 0 ? radiusA / radiusB : 1;

    MeshData ring;
    std::vector<int>& corners = ring.SubMeshes.emplace_back();
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * Engine::Math::Pi * i / segments;
        const Vec2 outwards{std::sin(angle), std::cos(angle)};
        const auto addVertex = [&](float inset, float uvScale) {
            ring.Positions.push_back({(radiusA - inset) * outwards.x, 0, (radiusB - inset) * outwards.y});
            ring.Normals.push_back(Vec3::Down);
            ring.Uvs[0].push_back((outwards * uvScale + Vec2::One) / 2);
        };
        // Each segment adds its outer vertex first and its inner one second, so outer indices are
        // even and inner ones odd. The triangles below rely on this.
        addVertex(0, outerUvScale);
        addVertex(thickness, 1);

        const int outer = 2 * i;
        // The modulo joins the last segment to the first: with 3 segments, segment 2 leads back to
        // vertex 0.
        const int nextOuter = 2 * ((i + 1) % segments);
        corners.insert(corners.end(), {outer + 1, outer, nextOuter + 1, outer, nextOuter, nextOuter + 1});
    }
    return ring;
}

}  // namespace

Ref<SceneObject> RingPrimitive::Create(float radiusA, float radiusB, float thickness, int segments, Color color) {
    const Ref<SceneObject> ring = SceneObject::Create("DebugRing");
    // The normals point down, so half a turn about x makes the ring face up.
    ring->SetEuler({180, 0, 0});
    ring->AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.Mesh = Mesh::Create("DebugRing", GenerateGeometry(radiusA, radiusB, thickness, segments));
        renderer.SetSharedMaterial(Material::Create("VertexLit", color));
    });
    return ring;
}

void RingPrimitive::Generate(Ref<SceneObject> ring, float radiusA, float radiusB, float thickness, int segments) {
    ring->GetComponent<MeshRenderer>()->Mesh->Edit() = GenerateGeometry(radiusA, radiusB, thickness, segments);
}

}  // namespace Game::Character::Utils
