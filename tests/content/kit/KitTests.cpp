/*
 * Tests the mesh builder by measuring the solids it makes, and the model icons by looking at
 * single pixels. `Volume` serves as the main check: one number exposes holes, wrong sizes and
 * inverted faces, while a comparison inside it catches normals that disagree with the winding.
 */
#include <cmath>
#include <numbers>

#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Polygon.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/DrawingTest.h"

namespace {

using namespace Engine;
using namespace Content;
using Kit = Testing::DrawingTest;

/// Comes out right only for a closed solid whose triangles all face outwards.
float Volume(const MeshData& data) {
    const std::vector<int>& triangles = data.SubMeshes.at(0);
    // The choice of point cancels out over a closed surface. Over one with a hole the result would
    // generally depend on it, which is why it lies off the origin.
    const Vec3 anywhere{7, -3, 5};
    float volume = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3 a = data.Positions[triangles[i]];
        const Vec3 area = Vec3::Cross(data.Positions[triangles[i + 1]] - a, data.Positions[triangles[i + 2]] - a);
        EXPECT_GT(Vec3::Dot(area, data.Normals[triangles[i]]), 0);
        // Signed volume of the tetrahedron between the triangle and that point: faces turned away
        // from the point add, faces turned towards it subtract.
        volume += Vec3::Dot(a - anywhere, area) / 6;
    }
    return volume;
}

TEST(MeshBuilding, MakesClosedSolidsThatFaceOutwards) {
    // Its area is 3 x 2 less the 1 x 1 notch, so 5, and 10 at a depth of 2.
    const std::vector<Vec2> notched{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Negative scales mirror a shape and would turn its triangles inside out, yet the volume must
    // stay positive.
    const std::tuple<const char*, MeshBuilder, float> solids[] = {
        {"box", MeshBuilder().Box({1, 2, 3}, {1, 2, 3}), 6},
        {"mirrored box", MeshBuilder().Push({1, 0, 0}, {10, 20, 30}, {-1, 1, 1}).Box({}, {1, 2, 3}), 6},
        {"roof", MeshBuilder().TaperedBox({}, {2, 1, 4}, {0, 4}), 4},
        {"bevelled box", MeshBuilder().BevelledBox({}, {2, 2, 2}, 0.1f), 7.885f},
        {"beam", MeshBuilder().Beam({}, {0, -3, 4}, {1, 2}), 10},
        {"prism", MeshBuilder().Prism(notched, 0, 2), 10},
        {"extrusion", MeshBuilder().Extrusion(notched, 2), 10},
        // Five times the triangle between two notches and the point between them, 2 wide.
        {"star", MeshBuilder().Extrusion(Polygon::Star(1, 0.5f, 5), 2),
         2 * 5 * 0.5f * std::sin(std::numbers::pi_v<float> / 5)},
        {"hanging loft", MeshBuilder().Loft({{{0, 2, 0}, {2, 2}}, {{0, 0, 0}, {2, 2}}}), 7},
        {"cone", MeshBuilder().Cone({}, {0, -3, 0}, 1, 0, 4), 2},
        {"sphere", MeshBuilder().Sphere({}, 1, 64), 4.17f},
        {"torus", MeshBuilder().Torus({}, Vec3::Right, 2, 0.5f, 64), 8.15f},
        {"appended cube", MeshBuilder().Push({}, {}, {-2, 1, 1}).Append(Mesh::Cube()->Data()), 2},
    };
    for (const auto& [name, solid, volume] : solids) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(Volume(solid.Data()), volume, 0.02f);
    }
}

TEST_F(Kit, PhotographsASkinnedTemplateOnAClearGround) {
    const Ref<SceneObject> model = SceneObject::CreateTemplate("Post");
    // The bone rests turned by 90 degrees while the mesh stands upright. Skinning that ignored
    // this rest pose would lay the post on its side, and the pixel at (64, 110) would miss it.
    const Ref<SceneObject> bone = model->AddChild("bone", {0, 1, 0}, Quat::FromEuler(0, 0, 90));
    AddSkinnedMesh(model, "Skin", MeshBuilder().Paint(Color::Red).Box({0, 1, 0}, {0.3f, 2, 0.3f}).Build("Post"),
                   {bone});

    const Bitmap& icon = ModelIcon("Post", model)->Texture->Pixels();
    EXPECT_GT(icon.At(64, 110).r, 0.5f);
    EXPECT_EQ(icon.At(64, 110).a, 1);
    EXPECT_EQ(icon.At(20, 64).a, 0);
}

}  // namespace
