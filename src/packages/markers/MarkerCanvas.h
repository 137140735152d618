#pragma once

#include "engine/ui/Graphic.h"

namespace Markers {

/// Keeps the map's picture scaled and centred on the player, and draws the markers' icons over it. It goes on an object
/// that fills the map's view:
///
///     view (Clip, ScrollView)
///       container (the picture, centred; the route line below it)
///       icons (stretched; MarkerCanvas)
class MarkerCanvas : public Engine::Gui::Graphic {
public:
    static constexpr int HookOrder = Engine::Order::Overlays;

    Engine::Ref<Engine::Gui::Rectangle> MapContainer;
    Engine::Ref<Engine::Sprite> PlayerIcon;  ///< Points up; it turns with the player.
    float PlayerIconSize = 40;               ///< Canvas units.
    bool Round = false;                      ///< The small map's edge is a circle.

    /// The one in the scene, active or not; empty when there is none.
    static Engine::Ref<MarkerCanvas> Instance();

    void AfterFrame() override;
    void Build(Engine::Gui::Shape& shape) const override;
};

}  // namespace Markers
