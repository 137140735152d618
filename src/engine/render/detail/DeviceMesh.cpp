#include "engine/render/detail/DeviceMesh.h"

#include <GLES3/gl3.h>

#include "engine/render/detail/Context.h"
#include "engine/render/detail/Program.h"

namespace Engine::Detail {
namespace {

template <class T>
T ValueAt(const std::vector<T>& channel, std::size_t index, T missing) {
    return index < channel.size() ? channel[index] : missing;
}

Vertex Pack(const MeshData& data, std::size_t index) {
    const Vec3 normal = ValueAt(data.Normals, index, Vec3::Up).Normalized() * Vertex::NormalLength;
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
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(Attribute::Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    DescribeAttribute(Attribute::Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    DescribeAttribute(Attribute::Tint, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));
    DescribeAttribute(Attribute::NormalAndBone, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, NormalAndBone));
}

DeviceMesh::~DeviceMesh() {
    if (!Context::IsOpen()) return;
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void DeviceMesh::Load(const MeshData& data) {
    std::vector<Vertex> vertices(data.Positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = Pack(data, i);

    const auto exists = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    std::vector<GLuint> indices;
    subMeshes.clear();
    for (const std::vector<int>& triangles : data.SubMeshes) {
        const std::size_t first = indices.size();
        for (auto corner = triangles.begin(); triangles.end() - corner >= 3; corner += 3) {
            if (std::all_of(corner, corner + 3, exists)) indices.insert(indices.end(), corner, corner + 3);
        }
        subMeshes.push_back({first, static_cast<int>(indices.size() - first)});
    }

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void DeviceMesh::DrawSubMesh(int index) const {
    const IndexRange& range = subMeshes.at(index);
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, range.Count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.First * sizeof(GLuint)));
    Context::CountDraw(range.Count);
}

void DeviceMesh::Stream(std::span<const Vertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
}

void DeviceMesh::DrawVertices(int first, int count) const {
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLES, first, count);
    Context::CountDraw(count);
}

}  // namespace Engine::Detail
