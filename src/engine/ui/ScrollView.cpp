/*
 * Moves the content for drags, the wheel, gliding and direct positioning through Move, which holds
 * it to its ends and returns the distance really covered. Drag events add up those distances, and
 * AfterFrame turns the sum into a velocity that carries on after the drag. Arrange applies the
 * ends again and fits the thumb to the visible part.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace Engine::Gui {
namespace {

constexpr float GlideDecay = 3;         ///< Per second.
constexpr float RestSpeed = 2;          ///< Units per second.
constexpr float VelocityResponse = 15;  ///< Per second; smooths the speed of a drag.
constexpr float SmallestThumb = 0.08f;  ///< Fraction of its track.

/// How far to move content so that it covers the view. Content that is too small goes to its own pivot's side.
float Correction(float contentMin, float contentSize, float viewMin, float viewSize, float pivot) {
    const float slack = viewSize - contentSize;
    // Larger content may start anywhere from viewMin + slack to viewMin. For a view of 0..100 and
    // content 300 long that is -200..0, so a start at 10 is corrected by -10. Content 40 long with
    // pivot 1 starts at 60.
    const float wanted = slack >= 0 ? viewMin + slack * pivot : Math::Clamp(contentMin, viewMin + slack, viewMin);
    return wanted - contentMin;
}

}  // namespace

Ref<Rectangle> ScrollView::Viewport() const {
    return Content ? Rectangle::Of(Content->Object().Parent()) : Box();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 overflow = Overflow();
    const Vec2 hidden = Viewport()->LocalRect().Min() - ContentRect().Min();
    // An axis without overflow reports the left or the top end, which also avoids dividing by
    // zero.
    return {overflow.x > 0 ? hidden.x / overflow.x : 0, overflow.y > 0 ? hidden.y / overflow.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Velocity = {};
    Move(Viewport()->LocalRect().Min() - Vec2::Scale(Overflow(), position) - ContentRect().Min());
}

void ScrollView::WhenDisabled() {
    // Left set, the flag would keep AfterFrame in its drag branch once the view is enabled again.
    dragging = false;
    Velocity = {};
}

void ScrollView::AfterFrame() {
    const float delta = Time::UnscaledDelta();
    if (!Content || delta <= 0) return;
    if (dragging) {
        // Emptying the sum makes a frame without movement count as speed 0, so holding still
        // before letting go damps the glide. At 60 frames a second a quarter of the difference is
        // taken up each frame.
        Velocity = Vec2::Lerp(Velocity, std::exchange(draggedThisFrame, {}) / delta, VelocityResponse * delta);
    } else if (Inertia && Velocity.Length() > RestSpeed) {
        // Move returns less than asked at an end, which stops the glide on that axis. After a
        // second of free gliding about 5% of the speed is left.
        Velocity = Move(Velocity * delta) / delta * std::exp(-GlideDecay * delta);
    } else {
        Velocity = {};
    }
}

void ScrollView::Arrange() {
    if (!Content) return;
    // A zero offset still applies the bounds, which brings content back after it or the view has
    // changed size.
    Move({});
    if (!Thumb) return;

    const auto along = [this](Vec2 v) { return Vertical ? v.y : v.x; };
    const float view = along(Viewport()->Size());
    const float overflow = along(Overflow());
    Thumb->Object().SetActive(overflow > 1);
    if (overflow <= 1) return;
    // A view of 100 with an overflow of 300 gives a thumb of 0.25, which starts at 0.75 when
    // scrolled to the top.
    const float length = std::max(SmallestThumb, view / (view + overflow));
    const float start = Math::Clamp01(along(NormalizedPosition())) * (1 - length);
    Vertical ? Thumb->SetAnchors({0, start}, {1, start + length}) : Thumb->SetAnchors({start, 0}, {start + length, 1});
}

void ScrollView::OnDragBegin(const Pointer&) {
    dragging = true;
    Velocity = draggedThisFrame = {};
    DragBegan.Raise();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!Content) return;
    const Ref<Rectangle> view = Viewport();
    // Both ends are converted, so that scale and rotation of the view are taken out. Several drags
    // in one frame add up.
    draggedThisFrame +=
        Move(view->ScreenToLocal(pointer.Position) - view->ScreenToLocal(pointer.Position - pointer.Delta));
}

void ScrollView::OnDragEnd(const Pointer&) {
    dragging = false;
    DragEnded.Raise();
}

void ScrollView::OnWheel(float notches) {
    if (!Content) return;
    Velocity = {};
    // The vertical axis takes the wheel when both scroll. Positive notches lower the content and
    // so reveal what is above.
    Move(Vertical ? Vec2{0, -notches * WheelStep} : Vec2{notches * WheelStep, 0});
}

Rect ScrollView::ContentRect() const {
    // Worked out from local values, so that it also holds while a panel above is scaled to nothing.
    Content->Follow();
    const Rect local = Content->LocalRect();
    const Vec2 origin = Content->Object().LocalPosition().XY();
    const Vec2 scale = Content->Object().LocalScale().XY();
    return Rect::FromCorners(origin + Vec2::Scale(local.Min(), scale), origin + Vec2::Scale(local.Max(), scale));
}

Vec2 ScrollView::Move(Vec2 offset) {
    if (Bounded) {
        const Rect content = ContentRect();
        const Rect view = Viewport()->LocalRect();
        const Vec2 pivot = Content->Pivot();
        offset += {Correction(content.x + offset.x, content.Width, view.x, view.Width, pivot.x),
                   Correction(content.y + offset.y, content.Height, view.y, view.Height, pivot.y)};
    }
    // Masked after the correction, so that bounds cannot shift the content along an axis that does
    // not scroll.
    offset = {Horizontal ? offset.x : 0, Vertical ? offset.y : 0};
    if (offset != Vec2::Zero) Content->SetAnchoredPosition(Content->AnchoredPosition() + offset);
    return offset;
}

Vec2 ScrollView::Overflow() const {
    const Vec2 excess = ContentRect().Size() - Viewport()->Size();
    return {std::max(0.0f, excess.x), std::max(0.0f, excess.y)};
}

}  // namespace Engine::Gui
