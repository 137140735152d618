/*
 * Gathers what is to be drawn for one eye as items that refer to ranges in shared lists of
 * matrices and vertices. After `Reset`, `Add` notes a renderer's distance and opacity and lets it
 * submit itself, which leads back to the methods for meshes, patches and ribbons. `Sort` comes
 * last, once everything is added. Items point to their renderer, mesh and material without owning
 * them, so these must outlive the drawing.
 */
#include "engine/render/detail/DrawQueue.h"

#include "engine/render/Mesh.h"

namespace Engine::Detail {
namespace {

/// Patches are in world space already, and all use the identity that opens the list of matrices.
constexpr int IdentityMatrix = 0;

}  // namespace

// The renderer's own value goes before its material's. Null if neither has the property.
const Vec4* DrawItem::Property(std::string_view name) const {
    const Vec4* own = Source ? Source->Properties.Find(name) : nullptr;
    return own || !Material ? own : Material->Find(name);
}

void DrawQueue::Reset(const Matrix& eyePose) {
    eye = eyePose;
    items.clear();
    vertices.clear();
    matrices.assign(1, Matrix{});
}

void DrawQueue::Add(const Renderer& renderer, const Bounds& bounds, float opacity) {
    source = &renderer;
    sourceDistance = std::sqrt(bounds.SqrDistance(eye.Origin));
    sourceOpacity = opacity;
    renderer.Submit(*this);
}

void DrawQueue::Sort() {
    // Among opaque things what casts no shadow is mostly ground, which hides nothing and so goes last.
    const auto rank = [](const DrawItem& item) {
        const int group = item.IsBlended ? item.Order : item.Source->Shadows == ShadowCasting::Off;
        // Compared from left to right: things on top come last, and blended ones after opaque
        // ones. Opaque things go from near to far, so that hidden pixels can be rejected early.
        // Blended ones go from far to near, as their distances 5 and 9 become -5 and -9, so that
        // near ones cover far ones.
        return std::tuple(item.Shader->Recipe().OnTop, item.IsBlended, group,
                          item.IsBlended ? -item.Distance : item.Distance);
    };
    // Items of one renderer share its distance. Stability keeps them in the order in which they
    // were submitted.
    std::ranges::stable_sort(items, {}, rank);
}

void DrawQueue::AddMesh(const Mesh& mesh, const Matrix& toWorld) {
    AddSubMeshes(mesh, {&toWorld, 1}, false);
}

void DrawQueue::AddSkinnedMesh(const Mesh& mesh, std::span<const Matrix> bonePoses) {
    AddSubMeshes(mesh, bonePoses, true);
}

void DrawQueue::BeginPatches(const Texture* texture, Color tint, int order) {
    static const Ref<Shader> blended = Shader::Find("Sprite");
    DrawItem& item = AddItem(0, *blended);
    // A texture from the material takes precedence over the one passed in.
    if (!item.Texture && texture) {
        texture->Pixels();
        item.Texture = texture;
    }
    item.Tint = item.Tint * tint;
    item.Order += order;
    // Patches and ribbons are appended from here on. They must follow before another item begins,
    // since `AddQuad` counts its vertices towards the last one.
    item.FirstVertex = static_cast<int>(vertices.size());
    item.FirstMatrix = IdentityMatrix;
}

void DrawQueue::AddPatch(const Matrix& toWorld, const Rect& area, const Rect& uv, Color tint) {
    const Pixel packed = Pixel::From(tint);
    // Takes a share from 0 to 1 on both axes, for area and texture alike. With an area from (1, 2)
    // of size (4, 2), the share (0, 1) gives the corner (1, 4).
    const auto corner = [&](Vec2 share) {
        return Vertex{toWorld.Point(Vec3(area.Min() + Vec2::Scale(area.Size(), share))),
                      uv.Min() + Vec2::Scale(uv.Size(), share), packed};
    };
    AddQuad(corner(Vec2::Zero), corner(Vec2::Up), corner(Vec2::One), corner(Vec2::Right));
}

void DrawQueue::AddRibbon(std::span<const RibbonPoint> points, bool liesFlat) {
    Vertex lastLeft;
    Vertex lastRight;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // Runs from the previous point to the next, so that bends are shared evenly; either end
        // uses its only neighbour. For points at x = 0, 1 and 3 the middle one gets 3 - 0.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].Position - points[i > 0 ? i - 1 : 0].Position;
        const Vec3 facing = liesFlat ? Vec3::Up : eye.Origin - point.Position;
        // At right angles to both the ribbon and the facing, and half the width long, as the
        // ribbon extends to both sides of its points.
        const Vec3 side = Vec3::Cross(facing, along).Normalized() * (point.Width / 2);
        const Vertex left{point.Position - side, {point.Along, 1}, Pixel::From(point.Tint)};
        const Vertex right{point.Position + side, {point.Along, 0}, left.Tint};
        // Starts at the second point and reuses the last edge, so the pieces join without gaps. A
        // single point draws nothing.
        if (i > 0) AddQuad(lastLeft, left, right, lastRight);
        lastLeft = left;
        lastRight = right;
    }
}

std::span<const Matrix> DrawQueue::MatricesOf(const DrawItem& item) const {
    return std::span(matrices).subspan(item.FirstMatrix, item.MatrixCount);
}

DrawItem& DrawQueue::AddItem(int materialIndex, const Shader& fallback) {
    const std::vector<Ref<Material>>& materials = source->Materials;
    DrawItem item{.Source = source, .Shader = &fallback, .Tint = Color::White, .Distance = sourceDistance};
    // Sub-meshes beyond the list share its last material: with two materials, sub-meshes 1, 2 and
    // 3 all use the second.
    if (!materials.empty()) item.Material = materials[std::min<std::size_t>(materialIndex, materials.size() - 1)].Get();
    if (item.Material) {
        if (item.Material->Shader) item.Shader = item.Material->Shader.Get();
        item.Texture = item.Material->MainTexture().Get();
        item.Order = item.Material->DrawOrder;
    }
    // Painting a lazy texture may need the device, so it cannot wait until the queue is being drawn.
    if (item.Texture) item.Texture->Pixels();
    if (const Vec4* color = item.Property("_Color")) item.Tint = {color->x, color->y, color->z, color->w};
    item.Tint.a *= sourceOpacity;
    // Fading makes even an opaque shader's item blended: a tint alpha of 1 at an opacity of 0.5
    // gives 0.5. Hence this follows the multiplication.
    item.IsBlended = item.Shader->Recipe().Blend != Blending::Opaque || item.Tint.a < 1;
    // The reference holds only until the next item is added, which may move the list.
    return items.emplace_back(item);
}

void DrawQueue::AddSubMeshes(const Mesh& mesh, std::span<const Matrix> poses, bool skinned) {
    static const Ref<Shader> lit = Shader::Find("Diffuse");
    for (int index = 0; index < std::ssize(mesh.Data().SubMeshes); ++index) {
        if (mesh.Data().SubMeshes[index].empty()) continue;
        DrawItem& item = AddItem(index, *lit);
        item.Mesh = &mesh;
        item.SubMesh = index;
        // All sub-meshes share one range of poses, which is appended once after the loop. With 5
        // matrices present and 3 poses, each item gets first 5 and count 3.
        item.FirstMatrix = static_cast<int>(matrices.size());
        item.MatrixCount = static_cast<int>(poses.size());
        item.IsSkinned = skinned;
    }
    matrices.insert(matrices.end(), poses.begin(), poses.end());
}

void DrawQueue::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Two triangles that share the diagonal from a to c, so the corners must be given in order
    // around the quad.
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
    items.back().VertexCount += 6;
}

}  // namespace Engine::Detail
