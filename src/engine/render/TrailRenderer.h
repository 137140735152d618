#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Leaves a fading ribbon behind its moving object.
class TrailRenderer : public Renderer {
public:
    bool Emitting = true;   ///< Switching it off and on again leaves a gap.
    float Lifetime = 0.5f;  ///< Seconds of game time.
    float Spacing = 0.25f;  ///< Metres between two points.
    bool LiesFlat = false;  ///< Level, as a skid mark is, and not turned to the camera.
    // The start is at the object.
    float StartWidth = 0.2f;  ///< Metres.
    float EndWidth = 0.2f;
    Color StartColor = Color::White;
    Color EndColor{1, 1, 1, 0};

    void Clear() { points.clear(); }

    void AfterFrame() override;
    void WhenDisabled() override;
    Bounds WorldBounds() const override;
    void Submit(Detail::DrawQueue& queue) const override;

private:
    struct Point {
        Vec3 Position;
        float Time = 0;
        bool EndsStretch = false;
    };

    std::vector<Point> points;  ///< Oldest first.
};

}  // namespace Engine
