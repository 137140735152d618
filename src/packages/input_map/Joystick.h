#pragma once

#include <string>

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "packages/input_map/VirtualInput.h"

namespace InputMap {

/// An on-screen stick. Its own rectangle is the area that takes the finger. Empty names are not written.
class Joystick : public Engine::Gui::Widget, public Engine::Gui::IPressListener {
public:
    static constexpr int HookOrder = Engine::Order::TouchWidgets;

    std::string HorizontalAxis;  ///< Names in `VirtualInput`.
    std::string VerticalAxis;
    std::string HorizontalElement;  ///< Axis elements of the player's custom controller.
    std::string VerticalElement;
    Engine::Ref<Engine::Gui::Rectangle> Base;   ///< The ring: a child, with its pivot in its centre.
    Engine::Ref<Engine::Gui::Rectangle> Thumb;  ///< The knob, centred in the ring.
    float Range = 100;                          ///< Units of full deflection.
    float DeadZone = 0.1f;                      ///< Fraction of the range.
    bool Floating = false;                      ///< The ring jumps to where the finger lands.

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;

private:
    void FollowFinger();
    void LetGo();
    void Write(Engine::Vec2 value);

    VirtualAxis horizontal;
    VirtualAxis vertical;
    const Engine::Gui::Pointer* finger = nullptr;
    Engine::Vec2 restPosition;
};

}  // namespace InputMap
