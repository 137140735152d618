#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace Content {

/// Models a flat-shaded mesh from simple solids, each in the current colour, bone, sub-mesh and placement.
///
///     MeshBuilder lamp;
///     lamp.Paint(Palette::Slate).Cylinder({0, 0, 0}, {0, 4, 0}, 0.08f);
///     lamp.Push({0, 4, 0}, {15, 0, 0}).BevelledBox({0, 0, 0.4f}, {0.3f, 0.15f, 1}, 0.04f).Pop();
///     AddMesh(root, "Lamp", lamp.Build("Lamp"));
class MeshBuilder {
public:
    using Vec2 = Engine::Vec2;
    using Vec3 = Engine::Vec3;

    /// A cross-section of a loft: a rectangle with cut corners, level in x and z around `Center`.
    struct Section {
        Vec3 Center;
        Vec2 Size;  ///< Along x and z.
        /// Sections on different bones make a joint that stretches. Unset is the current bone.
        std::optional<int> Bone = {};
    };

    // State that holds for the shapes that follow.
    MeshBuilder& Paint(Engine::Color value);
    MeshBuilder& Bone(int index);
    /// Which of the renderer's materials draws them; 0 at first.
    MeshBuilder& SubMesh(int index);
    /// Places what follows within the current placement, until `Pop`. A negative scale mirrors properly.
    MeshBuilder& Push(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3::One);
    MeshBuilder& Pop();
    /// Calls `build(side)` as it is (side 1) and mirrored in x (side -1).
    template <class Build>
    MeshBuilder& BothSides(Build build) {
        for (const int side : {1, -1}) {
            Push({}, {}, {static_cast<float>(side), 1, 1});
            build(side);
            Pop();
        }
        return *this;
    }

    // Faces, seen from one side only.
    /// A flat face whose corners run clockwise for who sees it.
    MeshBuilder& Face(const std::vector<Vec3>& corners);
    /// A rectangle that faces along `normal`, upright where it can be (else its height runs along z), with texture
    /// coordinates. The cheap way to windows, signs and road paint: lay it 2 cm off the surface.
    MeshBuilder& Panel(Vec3 center, Vec2 size, Vec3 normal, const Engine::Rect& uv = {0, 0, 1, 1});
    MeshBuilder& Disc(Vec3 center, float radius, Vec3 normal, int sides = 12);

    // Solids.
    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// A box that stands on `base`, without a bottom face.
    MeshBuilder& Block(Vec3 base, Vec3 size);
    /// A box whose top has another size in x and z, and may be shifted: a cabin, a roof, a wedge.
    MeshBuilder& TaperedBox(Vec3 center, Vec3 size, Vec2 topSize, Vec2 topShift = {});
    /// A box with all edges cut by `bevel` metres (44 triangles).
    MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel);
    /// A bar of rectangular section between two points.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 thickness);
    /// A ground plan of (x, z) points raised from `bottom` to `top`. Outlines may be concave and run either way.
    MeshBuilder& Prism(const std::vector<Vec2>& plan, float bottom, float top);
    /// A side view of (z, y) points, `width` thick along x about `centerX`: a car body, a gun, a wing.
    MeshBuilder& Extrusion(const std::vector<Vec2>& profile, float width, float centerX = 0);
    /// A closed skin over sections, listed upwards or downwards: a limb, a trunk. `rounding` is the share of a
    /// section's half size that is cut off its corners; 0 leaves four sides.
    MeshBuilder& Loft(const std::vector<Section>& sections, float rounding = 0.5f);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    /// A cone, cut off where `toRadius` is above 0.
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0, int sides = 8);
    /// A profile of (radius, height) points, from the bottom up, turned about the vertical through `base`.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 8);
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 8);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 8);
    /// A ring around `axis`: a tyre, a steering wheel.
    MeshBuilder& Torus(Vec3 center, Vec3 axis, float radius, float tubeRadius, int sides = 12);
    /// Another mesh, in its own colours and sub-meshes. Merging scenery this way saves draw calls.
    MeshBuilder& Append(const Engine::MeshData& other);

    const Engine::MeshData& Data() const { return data; }
    bool IsEmpty() const { return data.Positions.empty(); }
    Engine::Ref<Engine::Mesh> Build(std::string name) const;

private:
    struct Corner {
        Vec3 Position;
        Vec2 Uv = {};
        std::optional<int> Bone = {};
    };
    /// Runs clockwise, seen from the next ring.
    using Ring = std::vector<Corner>;

    void AddFace(Ring corners);
    static Ring Octagon(const Section& section, Vec2 cut);
    static Ring Circle(Vec2 radiusAndHeight, int sides);
    static std::vector<Ring> Turned(const std::vector<Vec2>& profile, int sides);
    void AddWalls(const std::vector<Ring>& rings);
    void AddSolid(const std::vector<Ring>& rings);
    MeshBuilder& PushAlong(Vec3 from, Vec3 direction);
    MeshBuilder& PushMatrix(const Engine::Matrix& matrix);

    Engine::MeshData data;
    std::vector<Engine::Matrix> placements{Engine::Matrix{}};
    Engine::Color color = Engine::Color::White;
    int bone = 0;
    int subMesh = 0;
};

}  // namespace Content
