#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Engine::Gui {

/// Lets drags and the mouse wheel move a large rectangle behind its parent, the viewport. It runs on real time.
class ScrollView : public Widget, public IDragListener, public IWheelListener {
public:
    Ref<Rectangle> Content;
    Ref<Rectangle> Thumb;  ///< Optional: shows the visible part along its parent, and hides when everything fits.
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    bool Bounded = true;    ///< The content stops at its ends.
    float WheelStep = 120;  ///< Units per notch.
    Vec2 Velocity;          ///< Units per second.
    Event<> DragBegan;
    Event<> DragEnded;

    Ref<Rectangle> Viewport() const;
    bool IsDragging() const { return dragging; }
    /// (0, 0) shows the content's bottom-left corner, (1, 1) its top-right one.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void WhenDisabled() override;
    void AfterFrame() override;
    void Arrange() override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    void OnWheel(float notches) override;

protected:
    /// The content's extent in the viewport's space.
    Rect ContentRect() const;
    /// Moves the content along the scrolling axes, as far as its ends allow, and tells how far it went.
    Vec2 Move(Vec2 offset);

private:
    Vec2 Overflow() const;

    bool dragging = false;
    Vec2 draggedThisFrame;
};

}  // namespace Engine::Gui
