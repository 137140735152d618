/*
 * Turns the mouse and the touches into presses, clicks, drags, hovers and wheel turns for widgets.
 * A callback in the input phase drives one tracker for the mouse and one for each finger. A
 * tracker has to move before it presses or releases, because moving updates the object under the
 * pointer from which the listeners are found.
 */
#include "engine/ui/Pointers.h"

#include <deque>

#include "engine/core/Containers.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/detail/Canvases.h"

namespace Engine::Gui {
namespace {

/// How far a pointer may slip, as a fraction of the screen's height, before a press becomes a drag.
constexpr float DragThreshold = 0.012f;

template <class Listener>
bool Hears(const Ref<Listener>& listener) {
    return listener && listener.template As<Component>()->IsActiveAndEnabled();
}

/// The object, or the nearest above it, that has an enabled listener of this kind.
template <class Listener>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const auto listeners = object->GetComponents<Listener>();
        if (std::any_of(listeners.begin(), listeners.end(), Hears<Listener>)) return object;
    }
    return nullptr;
}

template <class Listener, class Parameter, class Argument>
void Send(Ref<SceneObject> object, void (Listener::*event)(Parameter), const Argument& argument) {
    if (!object) return;
    for (const Ref<Listener>& listener : object->GetComponents<Listener>()) {
        // Checked right before each call, since an earlier listener may have disabled this one.
        if (!Hears(listener)) continue;
        Shielded(listener.template As<Component>().Get(), "a pointer event",
                 [&] { (listener.Get()->*event)(argument); });
    }
}

/// Follows one finger, or the mouse, and tells the widgets what it does.
class Tracker {
public:
    Pointer State;
    int PressFrame = -1;

    void MoveTo(Vec2 position) {
        State.Delta = position - State.Position;
        State.Position = position;
        // Looked up even when the pointer is still, because graphics can move or vanish beneath
        // it.
        Hover(Pointers::TopObjectAt(position));
        if (State.IsDown && State.Delta != Vec2::Zero) Drag();
    }

    void Press() {
        State.IsDown = true;
        State.PressPosition = State.Position;
        State.Pressed = Nearest<IPressListener>(State.Over);
        // Found apart from the pressed object: a press on a button inside a scroll view can go to
        // the button while a drag goes to the view.
        dragged = Nearest<IDragListener>(State.Over);
        PressFrame = Time::FrameCount();
        Send(State.Pressed, &IPressListener::OnPointerDown, State);
        // Only a press over no graphic reaches the physics world. A graphic that takes pointers
        // blocks it even without any listener.
        if (const Ref<Camera> camera = State.Over ? nullptr : Camera::Main()) {
            Physics::Press(camera->ScreenRay(State.Position));
        }
    }

    void Release(bool mayClick) {
        // Makes a release without a press do nothing, which `TrackMouse` relies on while the
        // cursor is locked.
        if (!std::exchange(State.IsDown, false)) return;
        // Decided before `OnPointerUp` runs, so its handler cannot change the outcome. After a
        // drag took the press over, `Pressed` is null and `Send` ignores it.
        const bool clicks = mayClick && Nearest<IPressListener>(State.Over) == State.Pressed;
        Send(State.Pressed, &IPressListener::OnPointerUp, State);
        if (clicks) Send(State.Pressed, &IPressListener::OnPointerClick, State);
        if (State.IsDragging) Send(dragged, &IDragListener::OnDragEnd, State);
        State.IsDragging = false;
        State.Pressed = dragged = nullptr;
    }

    void Hover(Ref<SceneObject> over) {
        if (over == State.Over) return;
        State.Over = over;
        std::vector<Ref<SceneObject>> now;
        for (; over; over = over->Parent()) now.push_back(over);
        // Stored before any event goes out. Only the difference between the two chains is told:
        // going from one button to another in the same panel, the panel hears neither an exit nor
        // an enter.
        const std::vector<Ref<SceneObject>> before = std::exchange(hovered, now);
        for (const Ref<SceneObject>& object : before) {
            if (!Contains(now, object)) Send(object, &IHoverListener::OnPointerExit, State);
        }
        for (const Ref<SceneObject>& object : now) {
            if (!Contains(before, object)) Send(object, &IHoverListener::OnPointerEnter, State);
        }
    }

private:
    void Drag() {
        if (!dragged) return;
        if (!State.IsDragging) {
            // On a screen 1000 pixels high, the pointer must get 12 pixels away from where it was
            // pressed.
            if (Vec2::Distance(State.Position, State.PressPosition) < DragThreshold * Screen::Size().y) return;
            State.IsDragging = true;
            // A different pressed object is let go here and cleared, so it gets no click later. An
            // object that takes both keeps its press and can still be clicked after the drag.
            if (State.Pressed != dragged)
                Send(std::exchange(State.Pressed, nullptr), &IPressListener::OnPointerUp, State);
            Send(dragged, &IDragListener::OnDragBegin, State);
        }
        Send(dragged, &IDragListener::OnDrag, State);
    }

    Ref<SceneObject> dragged;
    std::vector<Ref<SceneObject>> hovered;
};

Tracker mouse;
std::deque<Tracker> fingers;  // Reused and never removed, so that the records keep their addresses.

void TrackMouse() {
    if (Input::CursorLocked() || Input::IsMobile()) {
        // Ends a press that was under way without a click, then lets the hovered objects hear
        // their exit.
        mouse.Release(false);
        mouse.Hover(nullptr);
        return;
    }
    mouse.MoveTo(Input::MousePosition());
    if (Input::Pressed(Key::MouseLeft)) mouse.Press();
    if (Input::Released(Key::MouseLeft)) mouse.Release(true);
    if (Input::WheelDelta() != 0) {
        Send(Nearest<IWheelListener>(mouse.State.Over), &IWheelListener::OnWheel, Input::WheelDelta());
    }
}

void TrackFinger(const Touch& touch) {
    const bool begins = touch.Phase == TouchPhase::Began;
    // A new touch reuses the first tracker that is not down, or gets a new one. A continuing touch
    // must find its own, and is ignored if it has none.
    const auto found = std::find_if(fingers.begin(), fingers.end(), [&](const Tracker& tracker) {
        return begins ? !tracker.State.IsDown : tracker.State.IsDown && tracker.State.Id == touch.Finger;
    });
    if (found == fingers.end() && !begins) return;
    Tracker& finger = found == fingers.end() ? fingers.emplace_back() : *found;

    // Starting at the touch's own position makes the first delta zero, whatever the tracker
    // followed before.
    if (begins) finger.State = {.Id = touch.Finger, .Position = touch.Position};
    finger.MoveTo(touch.Position);
    if (begins) finger.Press();
    if (touch.IsOver()) {
        // A touch that is over for another reason than `Ended` releases its object without a
        // click.
        finger.Release(touch.Phase == TouchPhase::Ended);
        // A lifted finger is over nothing, so what it hovered has to hear the exit now.
        finger.Hover(nullptr);
    }
}

bool IsHit(const PlacedGraphic& placed, Vec2 point) {
    if (!placed.Which->TakesPointer || !placed.State.BlocksPointer) return false;
    // The point must also lie within every clip edge, the border itself included. With no edges
    // this holds at once.
    const auto edges = placed.State.Edges();
    return placed.Which->Box()->Contains(point) &&
           std::all_of(edges.begin(), edges.end(), [&](const ClipEdge& edge) { return edge.Depth(point) >= 0; });
}

}  // namespace

std::vector<Ref<SceneObject>> Pointers::ObjectsAt(Vec2 screenPoint) {
    std::vector<Ref<SceneObject>> objects;
    const std::vector<PlacedGraphic>& graphics = Canvases::Graphics();
    // Walked backwards because the last graphic in the list counts as the topmost.
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        if (IsHit(*placed, screenPoint)) objects.emplace_back(placed->Which->Object());
    }
    return objects;
}

Ref<SceneObject> Pointers::TopObjectAt(Vec2 screenPoint) {
    const std::vector<Ref<SceneObject>> objects = ObjectsAt(screenPoint);
    return objects.empty() ? nullptr : objects.front();
}

const Pointer& Pointers::Mouse() {
    return mouse.State;
}

bool Pointers::PressedOutside(Ref<SceneObject> object) {
    const auto pressedOutside = [&](const Tracker& tracker) {
        // Holds only in the frame of the press, and a press over no graphic counts as outside too.
        return tracker.PressFrame == Time::FrameCount() && !(tracker.State.Over && tracker.State.Over->IsUnder(object));
    };
    return pressedOutside(mouse) || std::any_of(fingers.begin(), fingers.end(), pressedOutside);
}

void Pointers::Start() {
    static bool joined = false;
    // Later calls return here, so the callback is joined once and events are not sent twice.
    if (std::exchange(joined, true)) return;
    Input::Start();
    const auto track = [] {
        TrackMouse();
        for (const Touch& touch : Input::Touches()) TrackFinger(touch);
    };
    Frame::Join(Phase::Input, track, Input::PointerOrder);
}

}  // namespace Engine::Gui
