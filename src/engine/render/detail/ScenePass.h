#pragma once

#include <optional>

#include "engine/render/detail/DeviceMesh.h"
#include "engine/render/detail/DrawQueue.h"
#include "engine/render/detail/Program.h"
#include "engine/render/detail/View.h"

namespace Engine::Detail {

/// Draws a sorted queue from a view into the bound target.
class ScenePass {
public:
    /// Clears the target's depth, and its colour when a background is given.
    ScenePass(const View& view, const DrawQueue& queue, std::optional<Color> background);

    void DrawOpaque();
    /// Behind everything drawn so far.
    void DrawSky();
    void DrawOutlines();
    void DrawBlended();
    /// Only the depth of what casts shadows.
    void DrawShadowCasters();

private:
    unsigned ShadowsOn(const DrawItem& item) const;
    void DrawSurface(const DrawItem& item, std::span<const Matrix> poses);
    void DrawSilhouette(const DrawItem& item, Color color, Vec2 shift);
    void DrawTriangles(const DrawItem& item, std::span<const Matrix> poses, const Program::Uniforms& uniforms);

    const View& view;
    const DrawQueue& queue;
};

}  // namespace Engine::Detail
