#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "packages/markers/MarkerSettings.h"

namespace Markers {

/// Draws the markers' indicators over the 3D view. It goes on an object that fills the HUD.
///
/// Indicators that would cover each other stand apart: the nearest keeps its place, and each farther one steps towards
/// the middle of the screen until it is clear of those already placed and of the panels that it must keep clear of.
class IndicatorLayer : public Engine::Gui::Graphic {
public:
    Engine::Ref<Engine::Sprite> Arrow;  ///< Points up; shows the way to a marker that is out of view.
    Engine::Vec2 EdgeMargin{260, 170};  ///< Canvas units between pinned indicators and the edge.
    float FontSize = 24;
    float Gap = 6;  ///< Canvas units kept between indicators that were set apart.
    /// Panels of the HUD that indicators step off as they step off each other. Only those shown count: active, and
    /// under no canvas group faded out.
    std::vector<Engine::Ref<Engine::Gui::Rectangle>> KeepClearOf;
    /// Holders of HUD pieces that are made and dropped while the game runs, such as the marks that a job puts on its
    /// targets. Each shown child counts as a panel to keep clear of, and so does each of its own children that shows
    /// something (a caption with no text shows nothing).
    std::vector<Engine::Ref<Engine::SceneObject>> KeepClearOfWhatIsIn;

    /// One indicator as it is drawn this frame.
    struct Placed {
        Engine::Rect Area;     ///< Round its icon, arrow and distance, in the layer's space.
        std::string Distance;  ///< As it reads; empty when its kind shows none.
        float Metres = 0;      ///< From the player.
        Engine::Gui::Shape Quads;
    };

    /// This frame's indicators, nearest first, after those that would overlap were set apart.
    std::vector<Placed> Indicators() const;

    void Build(Engine::Gui::Shape& shape) const override;

private:
    std::optional<Placed> Lay(const MarkerSettings& settings, Engine::Vec3 viewportPoint, float distance) const;
    void SetApart(std::vector<Placed>& placed) const;
};

}  // namespace Markers
