/*
 * Builds, joins and measures triangle meshes. The built-in shapes are made of grids of cells,
 * filled in on first use and shared from then on. Joining keeps a vertex channel either empty or
 * exactly as long as the positions. Asking to edit a mesh marks its bounds and its device copy
 * stale, and the bounds are worked out again when they are next read.
 */
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

/// Appends one channel. Where only one of the two meshes has it, the other's vertices get `fill`.
template <class T, class Place = std::identity>
void AppendChannel(std::vector<T>& own, std::size_t ownCount, const std::vector<T>& added, std::size_t addedCount,
                   T fill, Place place = {}) {
    if (own.empty() && added.empty()) return;
    // With 4 own vertices without colours and 3 added with them, this makes 4 fills and the
    // colours follow. The other way round, the last resize makes 3 fills.
    own.resize(ownCount, fill);
    std::ranges::transform(added, std::back_inserter(own), place);
    own.resize(ownCount + addedCount, fill);
}

/// Adds a grid of cells; `place(uv)` gives the position and normal of each corner. u runs right and v up.
template <class Place>
void AddGrid(MeshData& data, int columns, int rows, Place place) {
    // Indices start after the vertices already there, so several grids can share one sub-mesh, as
    // the cube's six faces do.
    const int first = static_cast<int>(data.Positions.size());
    data.SubMeshes.resize(1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
            const auto [position, normal] = place(uv);
            data.Positions.push_back(position);
            data.Normals.push_back(normal);
            data.Uvs[0].push_back(uv);
            // Corners on the last row or column have no cell above or to the right of them.
            if (row == rows || column == columns) continue;
            // With 2 columns a row has 3 corners, so the cell at row 1, column 0 of a first grid
            // has low 3 and high 6: triangles 3, 6, 7 and 3, 7, 4, both clockwise.
            const int low = first + row * (columns + 1) + column;
            const int high = low + columns + 1;
            data.SubMeshes[0].insert(data.SubMeshes[0].end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
}

void AddSquare(MeshData& data, Vec3 normal, float side, float distanceFromOrigin) {
    // Up would be parallel to a vertical normal and the cross product zero, so those faces use
    // forward.
    const Vec3 up = normal.y == 0 ? Vec3::Up : Vec3::Forward;
    const Vec3 right = Vec3::Cross(normal, up);
    AddGrid(data, 1, 1, [&](Vec2 uv) {
        return std::pair((right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * side + normal * distanceFromOrigin, normal);
    });
}

// Each lambda has a type of its own, so each shape gets its own instantiation and its own static
// mesh. Two calls with the same `Fill` type would share one mesh, whatever their names.
template <class Fill>
Ref<Mesh> Shared(const char* name, Fill fill) {
    static Ref<Mesh> mesh;
    if (!mesh) {
        mesh = Mesh::Create(name);
        fill(mesh->Edit());
    }
    return mesh;
}

}  // namespace

void MeshData::Append(const MeshData& other, const Matrix& placement, int from, int into) {
    // A missing sub-mesh throws here, before anything has changed.
    const std::vector<int>& triangles = other.SubMeshes.at(from);
    // Counted before the positions grow: the other channels and the index shift below need the old
    // count.
    const std::size_t own = Positions.size();
    const std::size_t added = other.Positions.size();
    AppendChannel(Positions, own, other.Positions, added, Vec3::Zero, [&](Vec3 p) { return placement.Point(p); });
    AppendChannel(Normals, own, other.Normals, added, Vec3::Up, [&](Vec3 n) { return placement.Normal(n); });
    AppendChannel(Tangents, own, other.Tangents, added, Vec4{}, [&](Vec4 t) {
        const Vec3 turned = placement.Vector({t.x, t.y, t.z}).Normalized();
        return Vec4{turned.x, turned.y, turned.z, t.w};
    });
    AppendChannel(Colors, own, other.Colors, added, Color::White);
    // Bone numbers are copied unshifted and the bind poses are not joined, so both meshes must
    // number their bones alike.
    AppendChannel(Bones, own, other.Bones, added, std::uint8_t{0});
    for (int set = 0; set < UvSetCount; ++set) AppendChannel(Uvs[set], own, other.Uvs[set], added, Vec2::Zero);

    if (into >= std::ssize(SubMeshes)) SubMeshes.resize(into + 1);
    // A mirroring placement turns the winding round, so the last two corners swap: with 4 own
    // vertices, 0, 1, 2 becomes 4, 6, 5.
    const bool mirrors = placement.Determinant() < 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        for (const int corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2}) {
            SubMeshes.at(into).push_back(static_cast<int>(own) + triangles[i + corner]);
        }
    }
}

void MeshData::RecalculateNormals() {
    Normals.assign(Positions.size(), Vec3::Zero);
    for (const std::vector<int>& triangles : SubMeshes) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 a = Positions.at(triangles[i]);
            // The product's length is twice the triangle's area, so larger triangles weigh more in
            // a shared normal and one without area adds nothing.
            const Vec3 area = Vec3::Cross(Positions.at(triangles[i + 1]) - a, Positions.at(triangles[i + 2]) - a);
            for (int corner = 0; corner < 3; ++corner) Normals[triangles[i + corner]] += area;
        }
    }
    for (Vec3& normal : Normals) normal = normal.Normalized();
}

Ref<Mesh> Mesh::Create(std::string name, MeshData data) {
    const Ref<Mesh> mesh = MakeAsset<Mesh>(std::move(name));
    mesh->data = std::move(data);
    return mesh;
}

Ref<Mesh> Mesh::Cube() {
    return Shared("Cube", [](MeshData& data) {
        for (const Vec3 normal : {Vec3::Left, Vec3::Right, Vec3::Down, Vec3::Up, Vec3::Back, Vec3::Forward}) {
            AddSquare(data, normal, 1, 0.5f);
        }
    });
}

Ref<Mesh> Mesh::Sphere() {
    return Shared("Sphere", [](MeshData& data) {
        AddGrid(data, 16, 8, [](Vec2 uv) {
            // Pitch goes from 90 at v = 0 to -90 at v = 1, pole to pole. The first and last
            // columns coincide in space but keep their own u, 0 and 1, so the texture can close.
            const Vec3 normal = Quat::FromEuler(90 - uv.y * 180, -uv.x * 360, 0) * Vec3::Forward;
            return std::pair(normal / 2, normal);
        });
    });
}

Ref<Mesh> Mesh::Quad() {
    return Shared("Quad", [](MeshData& data) { AddSquare(data, Vec3::Back, 1, 0); });
}

Ref<Mesh> Mesh::Plane() {
    return Shared("Plane", [](MeshData& data) { AddSquare(data, Vec3::Up, 10, 0); });
}

MeshData& Mesh::Edit() {
    // Marked when the reference is handed out, not when it is written through. Call this again for
    // changes made after the bounds were read.
    boundsStale = true;
    onDevice.MarkStale();
    return data;
}

const Bounds& Mesh::LocalBounds() const {
    if (std::exchange(boundsStale, false)) {
        // A mesh without vertices gets a box of no size at the origin.
        Vec3 low = data.Positions.empty() ? Vec3::Zero : data.Positions.front();
        Vec3 high = low;
        for (const Vec3 position : data.Positions) {
            low = Vec3::Min(low, position);
            high = Vec3::Max(high, position);
        }
        bounds = Bounds::FromCorners(low, high);
    }
    return bounds;
}

}  // namespace Engine
