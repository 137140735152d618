/*
 * Holds vertices in device buffers and draws them as triangles, in one of two ways. `Load` packs a
 * mesh into vertices and indices for `DrawSubMesh`, while `Stream` replaces the vertices with a
 * plain list for `DrawVertices`. `Load` groups the triangles of a large sub-mesh by the axis they
 * face, so that drawing can leave out groups turned away from the eye. The constructor describes
 * the vertex layout once, and it stays valid because later loads refill the same buffers.
 */
#include "engine/render/detail/DeviceMesh.h"

#include <GLES3/gl3.h>

#include "engine/render/detail/Context.h"
#include "engine/render/detail/Program.h"

namespace Engine::Detail {
namespace {

// For fewer triangles, the additional draw calls would outweigh what is skipped.
constexpr std::size_t FewestTrianglesToSplit = 200;
// The order is that of the sides in the index buffer. No two neighbours are opposite each other,
// so sides that are seen together often adjoin and share a draw call.
constexpr std::array Axes{Vec3::Down, Vec3::Left, Vec3::Forward, Vec3::Right, Vec3::Back, Vec3::Up};

/// The index of the axis along which a triangle faces, or the number of axes for a slanted one.
std::size_t FacingOf(const MeshData& data, const int* corners) {
    // The cosine of about 0.08 degrees, so only rounding errors are forgiven. A wall that is
    // tilted further counts as slanted.
    constexpr float Parallel = 0.999999f;
    const Vec3 a = data.Positions[corners[0]];
    const Vec3 normal = Vec3::Cross(data.Positions[corners[1]] - a, data.Positions[corners[2]] - a).Normalized();
    return std::ranges::find_if(Axes, [&](Vec3 axis) { return Vec3::Dot(axis, normal) > Parallel; }) - Axes.begin();
}

// Channels may be empty or shorter than the positions; vertices beyond their end get the given
// default.
template <class T>
T ValueAt(const std::vector<T>& channel, std::size_t index, T missing) {
    return index < channel.size() ? channel[index] : missing;
}

Vertex Pack(const MeshData& data, std::size_t index) {
    const Vec3 normal = ValueAt(data.Normals, index, Vec3::Up).Normalized() * Vertex::NormalLength;
    // Kept below `MaxBones`, so that a wrong index cannot reach past the last bone.
    const int bone = std::min<int>(ValueAt<std::uint8_t>(data.Bones, index, 0), MeshData::MaxBones - 1);
    const auto toByte = [](float value) { return static_cast<std::int8_t>(Math::RoundToInt(value)); };
    return {data.Positions[index],
            ValueAt(data.Uvs[0], index, Vec2::Zero),
            Pixel::From(ValueAt(data.Colors, index, Color::White)),
            {toByte(normal.x), toByte(normal.y), toByte(normal.z), static_cast<std::int8_t>(bone)}};
}

}  // namespace

DeviceMesh::DeviceMesh() {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array records the attributes and the index buffer bound while it is current.
    // Drawing therefore needs to bind nothing else.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(Attribute::Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    DescribeAttribute(Attribute::Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    DescribeAttribute(Attribute::Tint, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));
    DescribeAttribute(Attribute::NormalAndBone, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, NormalAndBone));
}

DeviceMesh::~DeviceMesh() {
    // The objects went with their context, and without one no call may be made.
    if (!Context::IsOpen()) return;
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void DeviceMesh::Load(const MeshData& data) {
    std::vector<Vertex> vertices(data.Positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = Pack(data, i);

    std::vector<GLuint> indices;
    subMeshes.clear();
    // An empty sub-mesh gets its entry too, so that positions in `subMeshes` match those in the
    // mesh.
    for (const std::vector<int>& triangles : data.SubMeshes)
        subMeshes.push_back(SortIntoSides(data, triangles, indices));

    // Must come before the indices are uploaded: the index buffer's binding belongs to the vertex
    // array, and with another one bound its mesh would be overwritten. The binding of
    // `GL_ARRAY_BUFFER` does not belong to it and is made anew.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

std::vector<DeviceMesh::Side> DeviceMesh::SortIntoSides(const MeshData& data, const std::vector<int>& triangles,
                                                        std::vector<unsigned>& indices) {
    const auto exists = [&](int index) { return index >= 0 && index < std::ssize(data.Positions); };
    const bool worthSplitting = triangles.size() / 3 >= FewestTrianglesToSplit;
    std::array<std::vector<unsigned>, Axes.size() + 1> byFacing;
    // One or two indices left over at the end form no triangle and are ignored.
    for (auto corner = triangles.begin(); triangles.end() - corner >= 3; corner += 3) {
        // Drops the whole triangle if one corner lies outside the positions, as both `FacingOf`
        // and the device would read past their end.
        if (!std::all_of(corner, corner + 3, exists)) continue;
        // The last list takes slanted triangles, and all of them if the sub-mesh is too small to
        // split.
        std::vector<unsigned>& side = worthSplitting ? byFacing[FacingOf(data, &*corner)] : byFacing.back();
        side.insert(side.end(), corner, corner + 3);
    }

    std::vector<Side> sides;
    for (std::size_t facing = 0; facing < byFacing.size(); ++facing) {
        const std::vector<unsigned>& corners = byFacing[facing];
        if (corners.empty()) continue;
        // The run starts where the shared index list ends at this moment, so this must precede the
        // insertion.
        Side& side = sides.emplace_back(Side{indices.size(), static_cast<int>(corners.size())});
        indices.insert(indices.end(), corners.begin(), corners.end());
        // Mixed directions have no common plane. Without one the side is always drawn.
        if (facing == Axes.size()) continue;
        const auto along = [&](unsigned index) { return Vec3::Dot(data.Positions[index], Axes[facing]); };
        // The plane passes through the corner furthest back. For walls that face right at x = 2
        // and x = 5 it lies at 2: an eye at 3 still sees the first wall, but one at 1 sees
        // neither.
        side.Rearmost = Plane(Axes[facing], data.Positions[std::ranges::min(corners, {}, along)]);
    }
    return sides;
}

void DeviceMesh::DrawSubMesh(int index, std::optional<Vec3> eye) const {
    const auto isSeen = [&](const Side& side) { return !eye || !side.Rearmost || side.Rearmost->DistanceTo(*eye) > 0; };
    const std::vector<Side>& sides = subMeshes.at(index);
    glBindVertexArray(layout);
    // Seen sides that adjoin in the index buffer go out in one call. With sides of 300, 600 and
    // 300 indices, one call draws 1200 if all are seen, and two draw 300 each if the middle one is
    // not.
    for (auto side = sides.begin(); (side = std::find_if(side, sides.end(), isSeen)) != sides.end();) {
        // With an index buffer bound, the pointer argument is an offset in bytes.
        const std::size_t offset = side->First * sizeof(GLuint);
        int count = 0;
        for (; side != sides.end() && isSeen(*side); ++side) count += side->Count;
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        Context::CountDraw(count);
    }
}

void DeviceMesh::Stream(std::span<const Vertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Replaces the whole store instead of writing into it, so the driver need not wait for draws
    // that still use the old vertices.
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
}

void DeviceMesh::DrawVertices(int first, int count) const {
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLES, first, count);
    Context::CountDraw(count);
}

}  // namespace Engine::Detail
