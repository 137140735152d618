/*
 * Turns simple shapes into one flat-shaded mesh. Most solids become a stack of rings, which
 * AddSolid closes with two caps and AddWalls joins with quads; every face built here ends in
 * AddFace, which drops degenerate corners, applies the placement on top of the stack and writes
 * the vertices. Colour, bone, sub-mesh and placement are state that a shape reads when it is
 * added, so they must be set before it. Winding decides which side is seen, so rings run clockwise
 * from above and are listed from the bottom up.
 */
#include "content/kit/MeshBuilder.h"

#include "content/kit/Polygon.h"

namespace Content {

using namespace Engine;

namespace {

/// Turns up to `direction`, and keeps x level.
Quat UpAlong(Vec3 direction) {
    // The cross product with the vertical gives a level x axis. It vanishes when the direction is
    // itself vertical, and plain x stands in, so straight up yields no rotation at all.
    const Vec3 up = direction.Normalized();
    const Vec3 level = Vec3::Cross(Vec3::Up, up).Normalized();
    const Vec3 right = level == Vec3::Zero ? Vec3::Right : level;
    return Quat::LookRotation(Vec3::Cross(right, up), up);
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color value) {
    color = value;
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int index) {
    bone = index;
    return *this;
}

MeshBuilder& MeshBuilder::SubMesh(int index) {
    subMesh = index;
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 euler, Vec3 scale) {
    return PushMatrix(Matrix::From(position, Quat::FromEuler(euler), scale));
}

MeshBuilder& MeshBuilder::Pop() {
    // The bottom entry is the identity that the builder starts with. It must stay, because
    // placements.back() is read for every face.
    if (placements.size() == 1) throw std::logic_error("MeshBuilder: Pop without a Push");
    placements.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners) {
    Ring ring;
    for (const Vec3 corner : corners) ring.push_back({corner});
    AddFace(std::move(ring));
    return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, Vec3 normal, const Rect& uv) {
    normal = normal.Normalized();
    const Vec3 upright = Vec3::ProjectOnPlane(Vec3::Up, normal).Normalized();
    // A panel that lies flat has no upright direction left after the projection, so its height
    // runs along z.
    const Vec3 up = upright == Vec3::Zero ? Vec3::Forward : upright;
    const Vec3 right = Vec3::Cross(normal, up);
    // One share from 0 to 1 picks both the position and the texture coordinate, which keeps the
    // two in step: (0, 1) is the top left of the panel and of the uv rectangle.
    const auto corner = [&](Vec2 share) {
        return Corner{center + right * ((share.x - 0.5f) * size.x) + up * ((share.y - 0.5f) * size.y),
                      uv.Min() + Vec2::Scale(uv.Size(), share)};
    };
    AddFace({corner(Vec2::Zero), corner(Vec2::Up), corner(Vec2::One), corner(Vec2::Right)});
    return *this;
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, Vec3 normal, int sides) {
    PushAlong(center, normal);
    AddFace(Circle({radius, 0}, sides));
    return Pop();
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    return TaperedBox(center, size, size.XZ());
}

// Walls and top are added separately, since AddSolid would add the bottom too. The height must be
// positive for the walls to face outwards.
MeshBuilder& MeshBuilder::Block(Vec3 base, Vec3 size) {
    const Ring top = Octagon({base + Vec3::Up * size.y, size.XZ()}, Vec2::Zero);
    AddWalls({Octagon({base, size.XZ()}, Vec2::Zero), top});
    AddFace(top);
    return *this;
}

MeshBuilder& MeshBuilder::TaperedBox(Vec3 center, Vec3 size, Vec2 topSize, Vec2 topShift) {
    const float half = size.y / 2;
    // With no rounding the octagons have coinciding corners, which AddFace removes: of eight walls
    // four collapse, leaving six faces and 12 triangles for a box.
    return Loft({{center + Vec3::Down * half, size.XZ()}, {center + Vec3(topShift.x, half, topShift.y), topSize}}, 0);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel) {
    // A bevel beyond half the smallest side would make the cuts cross. For a size of 0.3 by 0.15
    // by 1, a bevel of 0.1 becomes 0.075; the two shoulders then meet and the walls between them
    // drop out.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const Vec2 cut = Vec2::One * bevel;
    const Vec3 toEnd = Vec3::Up * (size.y / 2);
    const Vec3 toShoulder = toEnd + Vec3::Down * bevel;
    const Vec2 endSize = size.XZ() - cut * 2;
    AddSolid({Octagon({center - toEnd, endSize}, Vec2::Zero), Octagon({center - toShoulder, size.XZ()}, cut),
              Octagon({center + toShoulder, size.XZ()}, cut), Octagon({center + toEnd, endSize}, Vec2::Zero)});
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 thickness) {
    const float length = Vec3::Distance(from, to);
    // PushAlong puts the local y axis on the line, so the box is centred half its length up from
    // the start.
    return PushAlong(from, to - from).Box(Vec3::Up * (length / 2), {thickness.x, length, thickness.y}).Pop();
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& plan, float bottom, float top) {
    std::vector<Ring> rings(2);
    // Ordering the outline, and the two heights below, lets callers pass either in any direction
    // and still get faces that look outwards.
    for (const Vec2 point : Polygon::Clockwise(plan)) {
        rings[0].push_back({{point.x, std::min(bottom, top), point.y}});
        rings[1].push_back({{point.x, std::max(bottom, top), point.y}});
    }
    AddSolid(rings);
    return *this;
}

MeshBuilder& MeshBuilder::Extrusion(const std::vector<Vec2>& profile, float width, float centerX) {
    // Maps plan x to z, plan z to y and the prism's height to x. With width 0.5 and centerX 0, the
    // profile point (2, 1) gets its first corner at (-0.25, 1, 2). The axes form a pure rotation,
    // so the winding is kept.
    const Matrix onItsSide{.X = Vec3::Forward, .Y = Vec3::Right, .Z = Vec3::Up, .Origin = Vec3::Right * centerX};
    return PushMatrix(onItsSide).Prism(profile, -width / 2, width / 2).Pop();
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Section>& sections, float rounding) {
    std::vector<Ring> rings;
    for (const Section& section : sections) rings.push_back(Octagon(section, section.Size * (rounding / 2)));
    // AddSolid needs the lowest ring first. Only the first and last heights are compared, so the
    // sections between must run the same way. An empty list throws at this line.
    if (sections.at(0).Center.y > sections.back().Center.y) std::ranges::reverse(rings);
    AddSolid(rings);
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    // A radius of 0 puts a whole ring on one point: AddFace then drops that cap and makes
    // triangles of the walls.
    return PushAlong(from, to - from).Lathe({}, {{fromRadius, 0}, {toRadius, Vec3::Distance(from, to)}}, sides).Pop();
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides) {
    PushMatrix({.Origin = base});
    AddSolid(Turned(profile, sides));
    return Pop();
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides) {
    return Ellipsoid(center, Vec3::One * radius, sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    // Eight sides give five bands from pole to pole; with few sides there are still three.
    const int bands = std::max(sides / 2 + 1, 3);
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = Math::Pi * band / bands;
        // The poles get a radius of exactly 0, because the sine of a rounded pi is not quite 0 and
        // AddFace merges only corners that are exactly equal.
        profile.emplace_back(band % bands == 0 ? 0 : std::sin(angle), -std::cos(angle));
    }
    return PushMatrix(Matrix::From(center, {}, radii)).Lathe({}, profile, sides).Pop();
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, Vec3 axis, float radius, float tubeRadius, int sides) {
    constexpr int TubeSides = 6;
    std::vector<Vec2> profile;
    for (int i = 0; i <= TubeSides; ++i) {
        // The remainder makes the seventh point the same as the first, which closes the tube
        // without a gap. The points rise on the outer side and sink on the inner one, so the walls
        // face out of the tube.
        const float angle = 2 * Math::Pi * (i % TubeSides + 0.5f) / TubeSides;
        profile.emplace_back(radius + std::cos(angle) * tubeRadius, std::sin(angle) * tubeRadius);
    }
    PushAlong(center, axis);
    // Walls only, as caps would fill the tube's cross-section rings and cover the hole.
    AddWalls(Turned(profile, sides));
    return Pop();
}

MeshBuilder& MeshBuilder::Append(const MeshData& other) {
    for (int index = 0; index < std::ssize(other.SubMeshes); ++index) {
        // Sub-mesh numbers are kept as they are, so both meshes must mean the same materials by
        // them; the current SubMesh setting plays no part.
        if (!other.SubMeshes[index].empty()) data.Append(other, placements.back(), index, index);
    }
    // A bare mesh brings no such channels, but the faces that follow write them.
    const std::size_t count = data.Positions.size();
    // Channels are matched by vertex index and AddFace appends to each. A channel shorter than the
    // positions would give the next face's values to older vertices.
    data.Normals.resize(count, Vec3::Up);
    data.Colors.resize(count, Color::White);
    data.Uvs[0].resize(count);
    data.Bones.resize(count);
    return *this;
}

Ref<Mesh> MeshBuilder::Build(std::string name) const {
    return Mesh::Create(std::move(name), data);
}

// Each face gets vertices of its own, even where it touches another, so that its single normal
// gives flat shading.
void MeshBuilder::AddFace(Ring corners) {
    const Matrix& placement = placements.back();
    // A mirroring placement turns the winding round; reversing the corners first keeps the face
    // visible from the outside.
    if (placement.Determinant() < 0) std::ranges::reverse(corners);
    const auto coincide = [](const Corner& a, const Corner& b) { return a.Position == b.Position; };
    corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
    // std::unique compares neighbours only, so the last corner is checked against the first
    // separately. Fewer than three corners left means no area, and the face is skipped.
    if (corners.size() > 1 && coincide(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() < 3) return;

    const int first = static_cast<int>(data.Positions.size());
    for (const Corner& corner : corners) {
        data.Positions.push_back(placement.Point(corner.Position));
        data.Colors.push_back(color);
        data.Uvs[0].push_back(corner.Uv);
        // A corner's own bone wins over the current one. Indices must lie within 0 to 255, as the
        // cast wraps 256 to 0.
        data.Bones.push_back(static_cast<std::uint8_t>(corner.Bone.value_or(bone)));
    }
    const std::span<const Vec3> placed = std::span(data.Positions).subspan(first);
    // The normal is taken from the placed corners, so it stays right under uneven scales.
    data.Normals.resize(data.Positions.size(), Polygon::Normal(placed));
    if (subMesh >= std::ssize(data.SubMeshes)) data.SubMeshes.resize(subMesh + 1);
    // The triangulation counts from the face's own first corner, hence the offset into the whole
    // mesh.
    for (const int index : Polygon::Triangulate(placed)) data.SubMeshes.at(subMesh).push_back(first + index);
}

// Gives eight corners even when the cut is 0, so the rings of any two sections match one to one in
// AddWalls.
MeshBuilder::Ring MeshBuilder::Octagon(const Section& section, Vec2 cut) {
    const Vec2 outer = section.Size / 2;
    const Vec2 inner = outer - cut;
    Ring ring;
    for (const Vec2 point :
         {Vec2(-outer.x, -inner.y), Vec2(-outer.x, inner.y), Vec2(-inner.x, outer.y), Vec2(inner.x, outer.y),
          Vec2(outer.x, inner.y), Vec2(outer.x, -inner.y), Vec2(inner.x, -outer.y), Vec2(-inner.x, -outer.y)}) {
        ring.push_back({.Position = section.Center + Vec3(point.x, 0, point.y), .Bone = section.Bone});
    }
    return ring;
}

MeshBuilder::Ring MeshBuilder::Circle(Vec2 radiusAndHeight, int sides) {
    const auto [radius, height] = radiusAndHeight;
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // Half a step on, so that a flat side faces forward.
        const float angle = 2 * Math::Pi * (side + 0.5f) / sides;
        ring.push_back({{std::sin(angle) * radius, height, std::cos(angle) * radius}});
    }
    return ring;
}

std::vector<MeshBuilder::Ring> MeshBuilder::Turned(const std::vector<Vec2>& profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile) rings.push_back(Circle(point, sides));
    return rings;
}

// Joins corners of equal index, so all rings must have the same number of corners. The remainder
// leads the last corner back to the first.
void MeshBuilder::AddWalls(const std::vector<Ring>& rings) {
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            AddFace({lower[i], lower[next], upper[next], upper[i]});
        }
    }
}

void MeshBuilder::AddSolid(const std::vector<Ring>& rings) {
    // The bottom is seen from below, where the ring would run anticlockwise, so it is reversed.
    AddFace({rings.at(0).rbegin(), rings.at(0).rend()});
    AddWalls(rings);
    AddFace(rings.back());
}

MeshBuilder& MeshBuilder::PushAlong(Vec3 from, Vec3 direction) {
    return PushMatrix(Matrix::From(from, UpAlong(direction)));
}

MeshBuilder& MeshBuilder::PushMatrix(const Matrix& matrix) {
    // Multiplying by the current top makes each placement relative to the one around it.
    placements.push_back(placements.back() * matrix);
    return *this;
}

}  // namespace Content
