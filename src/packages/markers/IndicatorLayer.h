#pragma once

#include "engine/ui/Graphic.h"
#include "packages/markers/MarkerSettings.h"

namespace Markers {

/// Draws the markers' indicators over the 3D view. It goes on an object that fills the HUD.
class IndicatorLayer : public Engine::Gui::Graphic {
public:
    Engine::Ref<Engine::Sprite> Arrow;  ///< Points up; shows the way to a marker that is out of view.
    Engine::Vec2 EdgeMargin{260, 170};  ///< Canvas units between pinned indicators and the edge.
    float FontSize = 24;

    void Build(Engine::Gui::Shape& shape) const override;

private:
    void AddIndicator(Engine::Gui::Shape& shape, const MarkerSettings& settings, Engine::Vec3 viewportPoint,
                      float distance) const;
};

}  // namespace Markers
