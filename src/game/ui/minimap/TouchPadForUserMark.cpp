/*
 * Turns touches on the full map into world offsets from its camera and passes them to the map when
 * the finger lifts.
 */
#include "game/ui/minimap/TouchPadForUserMark.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/ui/Rectangle.h"
#include "game/ui/minimap/MiniMap.h"

namespace Game::MiniMap {

using namespace Engine;

Vec3 TouchPadForUserMark::PositionAddiction(const Gui::Pointer& pointer) const {
    const Rect area = MainRect->ScreenRect();
    const Vec2 offset = pointer.Position - area.Center();
    const Camera& camera = *miniMap->MiniMapCamera;
    const float viewHeight = 2 * camera.OrthographicSize;
    // With an area 1000 by 500 pixels, a camera size of 550 and an aspect of 2, a touch 250 pixels
    // right of centre gives 0.25 * 1100 * 2 = 550 metres.
    return {offset.x / area.Width * viewHeight * camera.Aspect(), 0, offset.y / area.Height * viewHeight};
}

void TouchPadForUserMark::WhenStarted() {
    miniMap = MiniMap::Instance();
}

void TouchPadForUserMark::OnPointerDown(const Gui::Pointer&) {
    isDrag = false;
}

void TouchPadForUserMark::OnDrag(const Gui::Pointer&) {
    isDrag = true;
}

void TouchPadForUserMark::OnPointerUp(const Gui::Pointer& pointer) {
    const Vec3 offset = PositionAddiction(pointer);
    // Reads the drag flag and clears it in one step; a press that became a drag leaves the user
    // mark where it was.
    if (!std::exchange(isDrag, false)) miniMap->LocateUserMark(offset);
    miniMap->MarkOnClick(offset);
}

}  // namespace Game::MiniMap
