#pragma once

#include <string>

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace InputMap {

/// Holds an axis at a value while a pointer is down on its object: a pedal, a steering arrow. Two of them may share an
/// axis. Empty names are not written.
class AxisButton : public Engine::Gui::Widget, public Engine::Gui::IPressListener {
public:
    static constexpr int HookOrder = Engine::Order::TouchWidgets;

    std::string Axis;     ///< A name in `VirtualInput`.
    std::string Element;  ///< An axis element of the player's custom controller.
    float Value = 1;

    void WhenDisabled() override;
    void EachFrame() override;
    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;

private:
    void LetGo();
    void Write(float value) const;

    bool held = false;
};

}  // namespace InputMap
