#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace Game::MiniMap {

class MiniMap;

/// The full map's touch area: a tap places the user mark and presses the mark under it.
class TouchPadForUserMark : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Rectangle> MainRect;

    /// The world offset from the map's centre to the point under the pointer.
    Engine::Vec3 PositionAddiction(const Engine::Gui::Pointer& pointer) const;

private:
    Engine::Ref<MiniMap> miniMap;
    Engine::Vec2 resolutionIdeal{1920, 1080};
    bool isDrag = false;
};

}  // namespace Game::MiniMap
