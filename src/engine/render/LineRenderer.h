#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a ribbon through a list of points, turned to the camera.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> Points;
    bool InWorldSpace = true;
    float StartWidth = 0.1f;  ///< Metres.
    float EndWidth = 0.1f;
    Color StartColor = Color::White;
    Color EndColor = Color::White;

    Bounds WorldBounds() const override;
    void Submit(Detail::DrawQueue& queue) const override;

private:
    Vec3 WorldPoint(std::size_t index) const;
};

}  // namespace Engine
