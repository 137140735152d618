#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Pointer.h"
#include "packages/input_map/VirtualInput.h"

/// A floating stick that doubles as a drag pad.
class JoyPad : public Engine::Component, public Engine::Gui::IPressListener {
public:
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

private:
    bool useX = false;
    bool useY = false;
    InputMap::VirtualAxis horizontalVirtualAxis;
    InputMap::VirtualAxis verticalVirtualAxis;
    Engine::Vec2 thumbStartPosition;
    Engine::Vec2 baseStartPosition;
    Engine::Vec2 onDownPosition;
    Engine::Vec2 pointerDelta;
    Engine::Vec2 previousTouchPos;
    bool dragging = false;
    float maxScreenSide = 0.0f;  ///< Pixels.
};
