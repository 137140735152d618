#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"

namespace Kr::Scripts {

/// Locks the hero into a sprint when the move stick is let go over it.
class AutoRunControl : public Engine::Component, public Engine::Gui::IHoverListener {
public:
    Engine::Ref<Engine::Gui::Toggle> toggle;

    void TouchJoystick();
    void EndTouchJoystick();
    void OnPointerEnter(const Engine::Gui::Pointer& pointer) override;
    void OnPointerExit(const Engine::Gui::Pointer& pointer) override;

    void EachFrame() override;

    void WhenDisabled() override { isEnter = false; }

private:
    bool isEnter = false;
    bool touchJoyStick = false;
};

}  // namespace Kr::Scripts
