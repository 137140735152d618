/*
 * Collects overlay triangles in one vertex list, cut into batches of equal style. Rectangles
 * become quads and quads become triangles, so everything passes through one method that keeps the
 * batches in step with the vertices.
 */
#include "engine/render/Overlay.h"

#include "engine/render/Texture.h"

namespace Engine {

Event<Overlay&>& Overlay::Painting() {
    static Event<Overlay&> painting;
    return painting;
}

void Overlay::AddTriangles(std::span<const OverlayVertex> corners, const OverlayStyle& style) {
    // Only the last batch is compared, which keeps the drawing order: styles A, A, B, A make three
    // batches.
    if (batches.empty() || batches.back().Style != style) {
        // Painting a lazy texture may need the device, so it cannot wait until the overlay is being drawn.
        if (style.Texture) style.Texture->Pixels();
        batches.push_back({style, static_cast<int>(vertices.size())});
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    batches.back().Count += static_cast<int>(corners.size());
}

void Overlay::AddQuad(std::span<const OverlayVertex, 4> corners, const OverlayStyle& style) {
    // Split along the diagonal from corner 0 to corner 2, which lies inside any convex patch.
    const OverlayVertex triangles[] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    AddTriangles(triangles, style);
}

void Overlay::AddRect(const Rect& area, Color tint, const OverlayStyle& style, const Rect& uv) {
    const auto corner = [&](Vec2 share) {
        return OverlayVertex{area.Min() + Vec2::Scale(area.Size(), share), uv.Min() + Vec2::Scale(uv.Size(), share),
                             tint};
    };
    const OverlayVertex corners[] = {corner(Vec2::Zero), corner(Vec2::Up), corner(Vec2::One), corner(Vec2::Right)};
    AddQuad(corners, style);
}

void Overlay::Clear() {
    vertices.clear();
    batches.clear();
}

}  // namespace Engine
