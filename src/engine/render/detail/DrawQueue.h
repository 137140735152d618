#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Vertex.h"

namespace Engine::Detail {

struct RibbonPoint {
    Vec3 Position;
    float Width = 0;
    Color Tint;
    float Along = 0;  ///< The texture's u.
};

/// One draw call. Its pointers hold until the picture is done.
struct DrawItem {
    const Renderer* Source = nullptr;
    const Engine::Shader* Shader = nullptr;
    const Engine::Material* Material = nullptr;
    const Engine::Texture* Texture = nullptr;
    Color Tint;

    /// Null for patches, which lie in the queue's own vertices.
    const Engine::Mesh* Mesh = nullptr;
    int SubMesh = 0;
    int FirstVertex = 0;
    int VertexCount = 0;
    int FirstMatrix = 0;
    int MatrixCount = 1;
    bool IsSkinned = false;

    bool IsBlended = false;
    int Order = 0;
    float Distance = 0;  ///< From the eye to the renderer's bounds.

    /// The renderer's own value of that name, else the material's, else null.
    const Vec4* Property(std::string_view name) const;
};

/// What renderers hand in for one view, ready to be drawn.
class DrawQueue {
public:
    /// Empties the queue for a view from this pose.
    void Reset(const Matrix& eyePose);
    void Add(const Renderer& renderer, const Bounds& bounds, float opacity = 1);
    /// Opaque items from near to far, then blended ones by their order and from far to near.
    void Sort();

    // For `Renderer::Submit`. All is drawn with the materials of the renderer that is being added.
    const Matrix& Eye() const { return eye; }
    void AddMesh(const Mesh& mesh, const Matrix& toWorld);
    void AddSkinnedMesh(const Mesh& mesh, std::span<const Matrix> bonePoses);
    /// Starts an item that the following patches and ribbons join. A texture of the material wins over this one.
    void BeginPatches(const Texture* texture = nullptr, Color tint = Color::White, int order = 0);
    /// A rectangle in the x-y plane of `toWorld`.
    void AddPatch(const Matrix& toWorld, const Rect& area, const Rect& uv, Color tint = Color::White);
    void AddRibbon(std::span<const RibbonPoint> points, bool liesFlat);

    const std::vector<DrawItem>& Items() const { return items; }
    std::span<const Matrix> MatricesOf(const DrawItem& item) const;
    const std::vector<Vertex>& Vertices() const { return vertices; }

private:
    DrawItem& AddItem(int materialIndex, const Shader& fallback);
    void AddSubMeshes(const Mesh& mesh, std::span<const Matrix> poses, bool skinned);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    Matrix eye;
    const Renderer* source = nullptr;
    float sourceDistance = 0;
    float sourceOpacity = 1;
    std::vector<DrawItem> items;
    std::vector<Matrix> matrices;
    std::vector<Vertex> vertices;
};

}  // namespace Engine::Detail
