#pragma once

#include <string>

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "packages/input_map/VirtualInput.h"

namespace InputMap {

/// An area that writes each frame's drag into two virtual axes. Empty names are not written.
class TouchPad : public Engine::Gui::Widget, public Engine::Gui::IPressListener {
public:
    static constexpr int HookOrder = Engine::Order::TouchWidgets;

    std::string HorizontalAxis;
    std::string VerticalAxis;
    Engine::Vec2 Sensitivity{0.1f, 0.1f};  ///< Axis value per canvas unit dragged.

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;

private:
    void Write(Engine::Vec2 value) const;

    VirtualAxis horizontal;
    VirtualAxis vertical;
    const Engine::Gui::Pointer* finger = nullptr;
};

}  // namespace InputMap
