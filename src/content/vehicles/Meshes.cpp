/*
 * Holds the finishes and the wheel mesh that vehicle models share. The `In...` helpers pick a
 * sub-mesh and a colour together and return the builder, so the shapes chained after them land in
 * the right material.
 */
#include "content/vehicles/Meshes.h"

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"

namespace Content::Vehicles {

using namespace Engine;

// The order must match the `Finish` enum, whose values index this list.
MaterialList Finishes(Color paint) {
    return {Materials::VehiclePaint("FactoryPaint", paint), Materials::Matte(), Materials::Glass()};
}

MeshBuilder& InPaint(MeshBuilder& mesh, float shade) {
    // White leaves the hue to the paint material, so one mesh serves cars of any colour.
    return mesh.SubMesh(Painted).Paint(Color::White.Shaded(shade));
}

MeshBuilder& InColor(MeshBuilder& mesh, Color color) {
    return mesh.SubMesh(Plain).Paint(color);
}

MeshBuilder& InGlass(MeshBuilder& mesh) {
    return mesh.SubMesh(Glazed).Paint(Palette::Window);
}

Ref<Mesh> TyreMesh(float radius, float width, Color rim) {
    constexpr int Sides = 12;
    constexpr int Spokes = 5;
    const float rimRadius = radius * 0.64f;
    const Vec3 face = Vec3::Right * (width / 2);
    MeshBuilder mesh;
    mesh.Paint(Palette::Rubber).Cylinder(-face, face, radius, Sides);
    mesh.BothSides([&](int) {
        // The small offsets, 0.01 here and 0.02 for the gaps, keep the flat layers from flickering
        // through each other.
        mesh.Paint(rim).Disc(face + Vec3::Right * 0.01f, rimRadius, Vec3::Right, Sides);
        mesh.Paint(Palette::Charcoal);
        for (int gap = 0; gap < Spokes; ++gap) {
            // Five dark triangles, 72 degrees apart, leave the rim's colour showing between them
            // as spokes. Scaled by the rim's radius, their corners reach 0.87 of it at most.
            mesh.Push(face + Vec3::Right * 0.02f, {360.0f * static_cast<float>(gap) / Spokes, 0, 0},
                      Vec3::One * rimRadius);
            mesh.Face({{0, 0.3f, 0}, {0, 0.82f, -0.3f}, {0, 0.82f, 0.3f}}).Pop();
        }
    });
    return mesh.Build("Tyre");
}

}  // namespace Content::Vehicles
