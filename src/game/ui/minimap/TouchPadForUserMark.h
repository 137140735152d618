#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Pointer.h"

namespace Game::MiniMap {

class MiniMap;

/// The full map's touch area: a tap places the user mark and presses the mark under it.
class TouchPadForUserMark : public Engine::Component,
                            public Engine::Gui::IPressListener,
                            public Engine::Gui::IDragListener {
public:
    Engine::Ref<Engine::Gui::Rectangle> MainRect;

    /// The world offset from the map's centre to the point under the pointer.
    Engine::Vec3 PositionAddiction(const Engine::Gui::Pointer& pointer) const;

    void WhenStarted() override;
    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnDrag(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;

private:
    Engine::Ref<MiniMap> miniMap;

    bool isDrag = false;
};

}  // namespace Game::MiniMap
