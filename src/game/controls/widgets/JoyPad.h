#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Pointer.h"
#include "packages/input_map/VirtualInput.h"

/// A floating stick that doubles as a drag pad. The parent of Thumb and Base has its origin at the
/// screen's bottom-right corner.
class JoyPad : public Engine::Component, public Engine::Gui::IPressListener {
public:
    static constexpr int HookOrder = Engine::Order::TouchWidgets;

    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };
    enum class ControlStyle { Absolute, Relative, Swipe, Look };

    int MovementRange = 100;  ///< Pixels to full deflection.
    Engine::Ref<Engine::SceneObject> Thumb;
    Engine::Ref<Engine::SceneObject> Base;
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    float JoySensitivity = 1.0f;
    float JoySensitivityLimit = 0.0f;  ///< The dead zone, as a share of MovementRange.
    float Multipler = 1.0f;
    bool UsePad = true;

    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;
    void ResetJoyPad();
    void ResetJoypadPosition();
    Engine::Vec2 GetJoyValue(Engine::Vec2 offset) const;
    static float ClampTwoSided(float subject, float maxVal, float minLimit);
    void UpdateVirtualAxes(Engine::Vec2 value);

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDisabled() override;

    void WhenFocusChanges(bool) override { ResetJoyPad(); }

private:
    void RememberRest();
    /// Returns the thumb's offset from where the base was.
    Engine::Vec2 FollowPointer(Engine::Vec2 position);
    Engine::Vec2 TakePadValue(Engine::Vec2 position);

    bool useX = false;
    bool useY = false;
    InputMap::VirtualAxis horizontalVirtualAxis;
    InputMap::VirtualAxis verticalVirtualAxis;
    Engine::Vec2 thumbStartPosition;
    Engine::Vec2 baseStartPosition;
    Engine::Vec2 onDownPosition;
    Engine::Vec2 pointerDelta;
    Engine::Vec2 previousTouchPos;
    bool restKnown = false;
    const Engine::Gui::Pointer* pointerData = nullptr;  ///< Set while a finger drags.
    float maxScreenSide = 0.0f;                         ///< Pixels.
};
