/*
 * Turns a dragging finger, or a free mouse, into a look button and two look axes on the main
 * player's controller. With usePointer set, the component's own pointer events drive it and
 * AfterFrame clears the axes in frames without a drag; otherwise EachFrame polls the touches and
 * follows one finger by its id. Both ways share lookInput and finish through SetLookInput, which
 * also zeroes the axes.
 */
#include "game/controls/widgets/TouchLook.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "packages/input_map/Player.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

/// The share of the screen's width, from the left, that belongs to the move stick.
constexpr float StickShare = 0.3f;

bool UsesMouse() {
    return !Input::IsMobile() && !Input::CursorLocked();
}

template <class Test>
std::optional<TouchLook::TouchInfo> MouseOrFirstTouch(bool mouseCounts, Test test) {
    // The mouse gets id 0 and skips the test, so the side, id and phase checks in the tests apply
    // to real touches only.
    if (mouseCounts && UsesMouse()) return TouchLook::TouchInfo{0, Input::MousePosition(), true};
    for (const Touch& touch : Input::Touches()) {
        if (test(touch)) return TouchLook::TouchInfo{touch.Finger, touch.Position};
    }
    return std::nullopt;
}

}  // namespace

void TouchLook::SetLookInput(bool looking) {
    lookInput = looking;
    InputMap::Player::Main().Controller().SetButton(inputIDActionPress, looking);
    // The mouse feeds the same actions, so a last movement left standing would be added to it.
    if (!looking) WriteAxes({});
}

void TouchLook::OnPointerDown(const Gui::Pointer& pointer) {
    if (!usePointer || IsBlocked()) return;
    SetLookInput(true);
    lastTouchPosition = pointer.Position;
}

void TouchLook::OnDrag(const Gui::Pointer& pointer) {
    if (IsBlocked()) {
        // Once this has ended the look, dragging on does nothing after the block lifts; it takes a
        // new press.
        SetLookInput(false);
    } else if (usePointer && lookInput) {
        WriteAxes(pointer.Delta);
        lastTouchPosition = pointer.Position;
        lastFrameDrag = Time::FrameCount();
    }
}

void TouchLook::OnPointerUp(const Gui::Pointer&) {
    if (usePointer && lookInput) SetLookInput(false);
}

void TouchLook::EachFrame() {
    if (usePointer) return;
    if (GlobalVariables::blockInput > 0) {
        SetLookInput(false);
        return;
    }
    // On a screen 1920 pixels wide, a touch must begin to the right of x = 576.
    if (const auto began = IsTouchDown(); began && !lookInput && began->pos.x > StickShare * Screen::Size().x) {
        SetLookInput(true);
        touchLookID = began->id;
        lastTouchPosition = began->pos;
        // GetTouch rejects a touch that has only just begun, so going on in this frame would end
        // the look at once.
        return;
    }
    if (!lookInput) return;

    const auto ended = IsTouchUp();
    const auto touch = GetTouch(touchLookID);
    if (!touch || (ended && ended->id == touchLookID)) {
        SetLookInput(false);
    } else {
        // Stores the new position and subtracts the old one: from (800, 400) to (812, 397) the
        // delta is (12, -3).
        WriteAxes(touch->pos - std::exchange(lastTouchPosition, touch->pos));
    }
}

void TouchLook::AfterFrame() {
    // A finger held still sends no drag, and the axes would otherwise keep the last movement and
    // go on turning the view.
    if (usePointer && lookInput && lastFrameDrag != Time::FrameCount()) WriteAxes({});
}

void TouchLook::WhenDisabled() {
    if (lookInput) SetLookInput(false);
}

std::optional<TouchLook::TouchInfo> TouchLook::IsTouchDown() {
    return MouseOrFirstTouch(Input::Pressed(Key::MouseLeft),
                             [](const Touch& touch) { return touch.Phase == TouchPhase::Began; });
}

std::optional<TouchLook::TouchInfo> TouchLook::IsTouchUp() {
    return MouseOrFirstTouch(Input::Released(Key::MouseLeft), [](const Touch& touch) { return touch.IsOver(); });
}

std::optional<TouchLook::TouchInfo> TouchLook::GetTouch(int id) {
    return MouseOrFirstTouch(Input::Held(Key::MouseLeft), [id](const Touch& touch) {
        return touch.Finger == id && touch.Phase != TouchPhase::Began && !touch.IsOver();
    });
}

bool TouchLook::IsBlocked() const {
    return GlobalVariables::blockInput > 0 && !ignoreBlockInput;
}

void TouchLook::WriteAxes(Vec2 delta) {
    InputMap::CustomController& controller = InputMap::Player::Main().Controller();
    // Dividing by the screen makes the turn independent of resolution: 96 pixels across a width of
    // 1920 give 0.05 at a sensitivity of 1.
    controller.SetAxis(inputIDActionX, sensityLookX * delta.x / Screen::Size().x);
    controller.SetAxis(inputIDActionY, sensityLookY * delta.y / Screen::Size().y);
    point += delta;
}

}  // namespace Kr::Scripts
