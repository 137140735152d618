/*
 * Turns reports from the devices into a state that holds still for a frame. The Post calls only
 * append to a queue. Once a frame Sample() polls the window, clears what belongs to the last frame
 * and takes reports from the front until one has to wait. That one and all behind it stay for the
 * next frame, so their order is kept. The other calls read or set the state directly.
 */
#include "engine/input/Input.h"

#include <array>
#include <deque>
#include <stdexcept>
#include <variant>

#include "engine/core/Frame.h"
#include "engine/input/ButtonState.h"
#include "engine/input/detail/DeviceEvents.h"

namespace Engine {
namespace {

constexpr float MouseAxisPerPixel = 0.1f;
constexpr float WheelAxisPerNotch = 0.1f;

struct KeyChange {
    Key Which;
    bool Down;
};
struct MousePlace {
    Vec2 Position;
};
struct MouseMotion {
    Vec2 Delta;
};
struct WheelTurn {
    float Notches;
};
using Report = std::variant<KeyChange, MousePlace, MouseMotion, WheelTurn, Touch, std::string>;

/// The state of the devices in this frame, and the reports that wait for the next.
class Devices {
public:
    std::deque<Report> Reports;
    std::array<ButtonState, static_cast<size_t>(Key::Count)> Keys;
    std::vector<Touch> Touches;
    Vec2 MousePosition;
    Vec2 MouseDelta;
    float Wheel = 0;
    std::string Typed;
    bool Mobile = false;
    bool CursorLocked = false;
    bool Typing = false;

    // The callback keeps `this`, so the object must never move or die early. State() holds it in a
    // static for that reason.
    Devices() {
        Frame::Join(
            Phase::Input, [this] { Sample(); }, Input::SamplingOrder);
    }

private:
    void Sample() {
        // Comes first, so that events already in the window's queue count for this frame.
        Detail::PollDeviceEvents();
        MouseDelta = {};
        Wheel = 0;
        Typed.clear();
        mouseButtonChanged = false;
        // Fingers that ended were shown for a frame and go now. This must precede the reset below,
        // which would turn them into resting fingers.
        std::erase_if(Touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : Touches) touch = {touch.Finger, TouchPhase::Stationary, touch.Position, {}};

        const auto take = [this](const auto& report) { return Take(report); };
        while (!Reports.empty() && std::visit(take, Reports.front())) Reports.pop_front();
    }

    // Each of these answers false when its report would hide an earlier one of this frame, and so has to wait.

    bool Take(const KeyChange& change) {
        ButtonState& key = Keys.at(static_cast<size_t>(change.Which));
        // No change, as with the repeats of a held key: the report is used up without a new edge.
        if (key.Held() == change.Down) return true;
        // Down, up and down again in one batch take three frames: pressed, released, pressed.
        if (key.Pressed() || key.Released()) return false;
        key.Set(change.Down);
        if (IsMouseButton(change.Which)) mouseButtonChanged = true;
        // A phone has a back key and a keyboard of its own.
        if (change.Down && change.Which != Key::Escape && !Typing) Mobile = false;
        return true;
    }

    bool Take(const MousePlace& place) {
        // A move that follows a click waits a frame, so that whoever handles the click still reads
        // the place where it was made.
        if (mouseButtonChanged) return false;
        // Under a locked cursor the place is dropped rather than kept for later, while motion
        // still adds up.
        if (!CursorLocked) MousePosition = place.Position;
        return true;
    }

    bool Take(const MouseMotion& motion) {
        MouseDelta += motion.Delta;
        return true;
    }

    bool Take(const WheelTurn& turn) {
        Wheel += turn.Notches;
        return true;
    }

    bool Take(const Touch& report) {
        const auto touch =
            std::find_if(Touches.begin(), Touches.end(), [&](const Touch& t) { return t.Finger == report.Finger; });
        if (touch == Touches.end()) {
            // A move or lift of a finger that is not listed is dropped; only a beginning adds one.
            if (report.Phase == TouchPhase::Began) {
                Touches.push_back(report);
                Mobile = true;
            }
            return true;
        }
        // The beginning must be seen for a frame, so a quick tap takes two. After an end, the same
        // finger number can begin again only once Sample() has removed the old entry.
        if (touch->Phase == TouchPhase::Began || touch->IsOver()) return false;
        // Uses the old position, so it must precede the next line. Reports at 104 and 110 after
        // 100 add 4 and 6, for a delta of 10.
        touch->Delta += report.Position - touch->Position;
        touch->Position = report.Position;
        touch->Phase = report.IsOver() ? report.Phase : TouchPhase::Moved;
        return true;
    }

    bool Take(const std::string& text) {
        Typed += text;
        return true;
    }

    bool mouseButtonChanged = false;
};

// The first call builds the devices, and their constructor joins the frame.
Devices& State() {
    static Devices devices;
    return devices;
}

const ButtonState& StateOf(Key key) {
    return State().Keys.at(static_cast<size_t>(key));
}

// Two keys for one direction count once: D with Right gives 1 on the horizontal axis, and D with A
// gives 0.
float EitherHeld(Key first, Key second) {
    return Input::Held(first) || Input::Held(second) ? 1.0f : 0.0f;
}

}  // namespace

bool Input::Held(Key key) {
    return StateOf(key).Held();
}
bool Input::Pressed(Key key) {
    return StateOf(key).Pressed();
}
bool Input::Released(Key key) {
    return StateOf(key).Released();
}

bool Input::AnyHeld() {
    const Devices& state = State();
    // A lifted finger is still listed for one frame and must not count as held.
    return std::any_of(state.Keys.begin(), state.Keys.end(), [](const ButtonState& key) { return key.Held(); }) ||
           std::any_of(state.Touches.begin(), state.Touches.end(), [](const Touch& touch) { return !touch.IsOver(); });
}

const std::vector<Touch>& Input::Touches() {
    return State().Touches;
}
bool Input::IsMobile() {
    return State().Mobile;
}
Vec2 Input::MousePosition() {
    return State().MousePosition;
}
Vec2 Input::MouseDelta() {
    return State().MouseDelta;
}
float Input::WheelDelta() {
    return State().Wheel;
}
bool Input::CursorLocked() {
    return State().CursorLocked;
}
void Input::SetCursorLocked(bool locked) {
    State().CursorLocked = locked;
}

float Input::Axis(const std::string& name) {
    if (name == "Horizontal") return EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left);
    if (name == "Vertical") return EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down);
    if (name == "Mouse X") return MouseDelta().x * MouseAxisPerPixel;
    if (name == "Mouse Y") return MouseDelta().y * MouseAxisPerPixel;
    if (name == "Mouse ScrollWheel") return WheelDelta() * WheelAxisPerNotch;
    throw std::invalid_argument("There is no input axis named '" + name + "'");
}

const std::string& Input::TypedText() {
    return State().Typed;
}
bool Input::IsTyping() {
    return State().Typing;
}
void Input::SetTyping(bool typing) {
    State().Typing = typing;
}

void Input::PostKey(Key key, bool down) {
    // Device code answers Key::None for keys it does not know, and they end here.
    if (key != Key::None) State().Reports.emplace_back(KeyChange{key, down});
}
void Input::PostMousePosition(Vec2 position) {
    State().Reports.emplace_back(MousePlace{position});
}
void Input::PostMouseMotion(Vec2 delta) {
    State().Reports.emplace_back(MouseMotion{delta});
}
void Input::PostWheel(float notches) {
    State().Reports.emplace_back(WheelTurn{notches});
}
void Input::PostTouch(int finger, TouchPhase phase, Vec2 position) {
    // The delta is left at zero, since Take() works it out from successive positions.
    State().Reports.emplace_back(Touch{finger, phase, position, {}});
}
void Input::PostText(const std::string& text) {
    State().Reports.emplace_back(text);
}

void Input::Start() {
    State();
}

}  // namespace Engine
