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
    Engine::Ref<Engine::SceneObject> WheelImage;
    float MaxMinRotationAngle = 540.0f;  ///< Degrees each way.
    float WheelMoveSmoothness = 1.0f;    ///< Per second.
    std::string horizontalAxisName = "Horizontal";

    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnDrag(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;

private:
    Engine::Vec3 _wheelStartPos;
    Engine::Vec3 _tempWheelPos;
    float _wheelRadius = 0.0f;
    bool _isSteering = false;
    float _currWheelAngle = 0.0f;
    float _angleOld = 0.0f;
    float _angleNew = 0.0f;
    InputMap::VirtualAxis horizontalVirtualAxis;
    Engine::Ref<Engine::Gui::Rectangle> wheelTransform;
};
