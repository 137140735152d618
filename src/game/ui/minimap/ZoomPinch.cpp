/*
 * Turns the change in distance between two fingers into an axis value each frame, for as long as a
 * press on this element lasts.
 */
#include "game/ui/minimap/ZoomPinch.h"

#include "engine/input/Input.h"
#include "packages/input_map/Player.h"

namespace Game::MiniMap {

using namespace Engine;

void ZoomPinch::WhenEnabled() {
    zoomAxis = InputMap::VirtualAxis::Register(AxisName);
}

void ZoomPinch::WhenDisabled() {
    // A release may not be reported while disabled, so the press is forgotten here.
    touching = false;
    zoomAxis.Remove();
    // Without this the controller's axis would keep the last pinch value.
    if (!ControllerAxis.empty()) InputMap::Player::Main().Controller().SetAxis(ControllerAxis, 0);
}

void ZoomPinch::OnPointerDown(const Gui::Pointer&) {
    touching = true;
}

void ZoomPinch::OnPointerUp(const Gui::Pointer&) {
    touching = false;
}

void ZoomPinch::EachFrame() {
    // Starting from zero lets the axes fall back to rest once the pinch ends.
    deltaMagnitudeDiff = 0;
    if (const auto& fingers = Input::Touches(); touching && fingers.size() == 2) {
        const Vec2 gap = fingers[0].Position - fingers[1].Position;
        // Taking off this frame's movement gives the earlier gap: if it grew from 180 to 200
        // pixels, the difference is -20 and the axis becomes 20 * 0.1 = 2.
        const Vec2 gapBefore = gap - (fingers[0].Delta - fingers[1].Delta);
        deltaMagnitudeDiff = gapBefore.Length() - gap.Length();
    }
    const float zoom = -deltaMagnitudeDiff * Sensitivity;
    zoomAxis.Set(zoom);
    if (!ControllerAxis.empty()) InputMap::Player::Main().Controller().SetAxis(ControllerAxis, zoom);
}

}  // namespace Game::MiniMap
