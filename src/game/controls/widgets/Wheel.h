/*
 * Declares a wheel whose angle outlives the touch: pointer events change it, and EachStep draws it
 * and lets it run back.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Pointer.h"
#include "packages/input_map/VirtualInput.h"

/// An on-screen steering wheel that centres itself when let go. Counter-clockwise is positive.
class Wheel : public Engine::Component, public Engine::Gui::IPressListener, public Engine::Gui::IDragListener {
public:
    static constexpr int HookOrder = Engine::Order::TouchWidgets;

    Engine::Ref<Engine::SceneObject> WheelImage;
    // Also the divisor that scales the axis to the range -1 to 1.
    float MaxMinRotationAngle = 540.0f;  ///< Degrees each way.
    float WheelMoveSmoothness = 1.0f;    ///< Per second.
    std::string horizontalAxisName = "Horizontal";

    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnDrag(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;

    void WhenEnabled() override;
    void WhenDisabled() override;

    void EachStep() override { TurnWheel(); }

    void TurnWheel();
    /// Pixels for each unit of the rectangle's parent.
    static float ScaleRatio(Engine::Ref<Engine::Gui::Rectangle> rectangle);

private:
    void SetAngle(float degrees);

    // Where the image goes back on release; valid from a press onwards.
    Engine::Vec3 _wheelStartPos;
    // The shifted centre, around which the finger's angle is measured during a drag.
    Engine::Vec3 _tempWheelPos;
    float _wheelRadius = 0.0f;
    bool _isSteering = false;
    // Adds up over several turns, unlike the finger's angle, which stays within a quarter turn
    // either way.
    float _currWheelAngle = 0.0f;
    // The last two finger angles in degrees; their difference is the step.
    float _angleOld = 0.0f;
    float _angleNew = 0.0f;
    InputMap::VirtualAxis horizontalVirtualAxis;
};
