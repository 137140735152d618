#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"
#include "packages/input_map/VirtualInput.h"

namespace Game::MiniMap {

/// Measures a two-finger pinch over a map, and zooms it: fingers spreading apart give a positive axis, as the key that
/// zooms in does.
class ZoomPinch : public Engine::Component, public Engine::Gui::IPressListener {
public:
    std::string AxisName = "MapZoom";  ///< Of the virtual input; may be empty.
    /// An axis of the main player's on-screen controls that the pinch drives as well; may be empty.
    std::string ControllerAxis;
    float Sensitivity = 0.1f;  ///< Axis value per pixel of pinch.

    void EachFrame() override;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;

private:
    bool touching = false;
    float deltaMagnitudeDiff = 0.0f;  ///< Pixels that the fingers came closer this frame.
    InputMap::VirtualAxis zoomAxis;
};

}  // namespace Game::MiniMap
