#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace Engine::Gui {

/// A finger or the mouse. The record that listeners are given stays at its address and is kept up to date, so a widget
/// may hold a pointer to it from the press to the release.
struct Pointer {
    static constexpr int MouseId = -1;

    int Id = MouseId;  ///< The finger's number.
    Vec2 Position;     ///< Pixels, y up.
    Vec2 Delta;        ///< Pixels moved in this frame.
    Vec2 PressPosition;
    bool IsDown = false;
    bool IsDragging = false;
    Ref<SceneObject> Over;     ///< The topmost graphic under the pointer.
    Ref<SceneObject> Pressed;  ///< The object that took the press.
};

// A component hears pointers by deriving from these. An event starts at the graphic under the pointer (one with
// `TakesPointer`) and goes to the nearest object, that one or above, which has enabled listeners of its kind.
// All of them work at time scale 0.

class IPressListener {
public:
    virtual ~IPressListener() = default;
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Wherever the pointer is by then. It also comes when a scroll view above takes the pointer over.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After a release over the pressed object.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}
};

class IDragListener {
public:
    virtual ~IDragListener() = default;
    virtual void OnDragBegin(const Pointer& /*pointer*/) {}
    /// In each frame in which the pointer moved.
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnDragEnd(const Pointer& /*pointer*/) {}
};

/// Unlike the others, these events go to every listener above the graphic, also during a drag of another widget.
class IHoverListener {
public:
    virtual ~IHoverListener() = default;
    virtual void OnPointerEnter(const Pointer& /*pointer*/) {}
    virtual void OnPointerExit(const Pointer& /*pointer*/) {}
};

class IWheelListener {
public:
    virtual ~IWheelListener() = default;
    virtual void OnWheel(float notches) = 0;
};

}  // namespace Engine::Gui
