#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {

/// Shows one of several sets of renderers, by how large the object looks. While it is disabled, all are drawn.
class LodGroup : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    struct Level {
        /// The level shows while the object takes at least this share of the picture's height.
        float ScreenHeight = 0;
        std::vector<Ref<Renderer>> Renderers;
    };

    std::vector<Level> Levels;  ///< The most detailed first. Below the last one nothing is drawn.
    float Size = 2;             ///< Metres across the object, before its scale.

    /// The index of the level for this camera; the number of levels when the object is too small to show.
    int LevelFor(const Camera& camera) const;
    /// Hides the other levels' renderers from the picture that the camera is about to draw.
    void ShowLevelFor(const Camera& camera);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void SetOpacity(const Level& level, float opacity);

    float lastTooSmall = -Math::Infinity;
};

}  // namespace Engine
