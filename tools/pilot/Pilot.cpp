/*
 * Turns a player's acts into posted input events and frames of the game. Posting an event does not
 * advance the game; the compound acts, such as a click or a drag, run frames in between through
 * RunFrame, which a derived class supplies. Acts that take a widget's name go through PointOf,
 * which searches the scenes until the widget is reachable and at rest, then hand its middle to the
 * acts that take a point. Time is counted in frames of FrameSeconds, not read from a clock.
 */
#include "pilot/Pilot.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Rectangle.h"

namespace Tools {

using namespace Engine;

namespace {

/// Fingers 0 to 3 are left to whoever holds sticks and buttons meanwhile.
constexpr int TappingFinger = 4;
constexpr float WidgetPatience = 5;
/// A panel that is still sliding in would leave the finger behind.
constexpr float SettlingSeconds = 0.1f;

// Rounds to the nearest frame but never below one, so even a zero time runs the game: 0.05 s gives
// 3 frames, 0 s gives 1.
int FramesIn(float seconds) {
    return std::max(1, Math::RoundToInt(seconds / Pilot::FrameSeconds));
}

// Being covered by another widget does not count here, so a text can be shown though CanReach
// refuses its widget.
bool IsShown(const Gui::Label& label) {
    const auto groups = label.Object().GetComponentsInParent<Gui::CanvasGroup>();
    return label.IsActiveAndEnabled() && label.Tint.a > 0 && label.Object().WorldScale().x != 0 &&
           label.Box()->ScreenRect().Overlaps(Rect::FromCorners({}, Screen::Size())) &&
           std::ranges::none_of(groups, [](const auto& group) { return group->Alpha == 0; });
}

bool AnswersTo(Ref<SceneObject> widget, const std::string& name) {
    const auto label = widget->GetComponent<Gui::Label>();
    return widget->Name() == name || (label && label->Text == name);
}

}  // namespace

void Pilot::PassFrames(int count) {
    while (count-- > 0) RunFrame();
}

void Pilot::Pass(float seconds) {
    PassFrames(FramesIn(seconds));
}

// The condition is tested before the first frame and again after the last: a limit of 10 s allows
// 600 frames and 601 tests.
bool Pilot::PassUntil(const std::function<bool()>& condition, float limitSeconds) {
    for (int left = FramesIn(limitSeconds); !condition(); --left) {
        if (left == 0) return false;
        RunFrame();
    }
    return true;
}

void Pilot::Hold(Key key) {
    Input::PostKey(key, true);
}

void Pilot::Release(Key key) {
    Input::PostKey(key, false);
}

void Pilot::Press(Key key, float seconds) {
    Hold(key);
    Pass(seconds);
    Release(key);
    PassFrames(2);
}

void Pilot::MoveMouse(Vec2 pixels, float seconds) {
    const int frames = FramesIn(seconds);
    for (int frame = 0; frame < frames; ++frame) {
        // Motion is relative, so the equal shares add up to the whole: 120 pixels over 0.2 s are
        // 12 frames of 10 pixels.
        Input::PostMouseMotion(pixels / static_cast<float>(frames));
        RunFrame();
    }
}

void Pilot::ClickAt(Vec2 point) {
    Input::PostMousePosition(point);
    RunFrame();
    Hold(Key::MouseLeft);
    PassFrames(3);
    Release(Key::MouseLeft);
    PassFrames(3);
}

void Pilot::Click(const std::string& name) {
    ClickAt(PointOf(name));
}

void Pilot::MouseDrag(Vec2 from, Vec2 to, float seconds) {
    Input::PostMousePosition(from);
    RunFrame();
    Hold(Key::MouseLeft);
    RunFrame();
    const int frames = FramesIn(seconds);
    // Counting from 1 makes the last step land exactly on `to` before the button is let go.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::PostMousePosition(Vec2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrame();
    }
    Release(Key::MouseLeft);
    PassFrames(2);
}

void Pilot::TurnWheel(float notches) {
    Input::PostWheel(notches);
    PassFrames(2);
}

// Only posts the event: the caller must run frames between the finger's events, as TapAt does.
void Pilot::FingerDown(int finger, Vec2 point) {
    Input::PostTouch(finger, TouchPhase::Began, point);
}

void Pilot::FingerMove(int finger, Vec2 point) {
    Input::PostTouch(finger, TouchPhase::Moved, point);
}

void Pilot::FingerUp(int finger, Vec2 point) {
    Input::PostTouch(finger, TouchPhase::Ended, point);
}

void Pilot::TapAt(Vec2 point) {
    FingerDown(TappingFinger, point);
    PassFrames(3);
    FingerUp(TappingFinger, point);
    PassFrames(3);
}

void Pilot::Drag(Vec2 from, Vec2 to, float seconds) {
    FingerDown(TappingFinger, from);
    RunFrame();
    const int frames = FramesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        FingerMove(TappingFinger, Vec2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrame();
    }
    FingerUp(TappingFinger, to);
    PassFrames(2);
}

Vec2 Pilot::MiddleOf(Ref<SceneObject> widget) {
    return widget->GetComponent<Gui::Rectangle>()->ScreenRect().Center();
}

bool Pilot::CanReach(Ref<SceneObject> widget) {
    const Ref<SceneObject> top = Gui::Pointers::TopObjectAt(MiddleOf(widget));
    if (!top) return false;
    // A caption lets the finger through to the control that it lies on.
    return top->IsUnder(widget) || (widget->IsUnder(top) && top->GetComponentInParent<Gui::IPressListener>());
}

// The first reachable match wins; a namesake that is covered is passed over.
Ref<SceneObject> Pilot::FindWidget(const std::string& name) {
    for (const Ref<Gui::Rectangle>& box : FindAllInScenes<Gui::Rectangle>()) {
        if (AnswersTo(box->Object(), name) && CanReach(box->Object())) return box->Object();
    }
    return nullptr;
}

Vec2 Pilot::PointOf(const std::string& name) {
    for (float waited = 0; waited < WidgetPatience; waited += SettlingSeconds) {
        const Ref<SceneObject> widget = FindWidget(name);
        const Vec2 before = widget ? MiddleOf(widget) : Vec2{};
        Pass(SettlingSeconds);
        // The middle must be exactly the same after 6 frames; otherwise the next turn searches
        // afresh, so a sliding panel is waited out.
        if (widget && widget->IsActiveInScene() && MiddleOf(widget) == before) return before;
    }
    throw std::runtime_error(
        fmt::format("No widget \"{}\" can be reached. On the screen: {}", name, fmt::join(VisibleTexts(), " | ")));
}

void Pilot::Tap(const std::string& name) {
    TapAt(PointOf(name));
}

// Each name is looked up only when its turn comes, so one tap may open the panel that holds the
// next. A name that cannot be reached throws and leaves the rest untapped.
void Pilot::TapEach(const std::vector<std::string>& names, float pause) {
    for (const std::string& name : names) {
        Tap(name);
        Pass(pause);
    }
}

std::vector<std::string> Pilot::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Gui::Label>& label : FindAllInScenes<Gui::Label>()) {
        if (!label->Text.empty() && IsShown(*label)) texts.push_back(label->Text);
    }
    return texts;
}

// Part of a label is enough, unlike in FindWidget: "Play" is seen in "Play again".
bool Pilot::Sees(const std::string& text) {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void Pilot::EnterCity() {
    constexpr float StartUpPatience = 30;
    constexpr float ArrivalSeconds = 1.5f;  // For the home screen to close and the camera to arrive.
    // Only the half-second pauses count towards the limit; the time that the taps take comes on
    // top.
    for (float waited = 0; waited < StartUpPatience && !FindWidget("Play"); waited += 0.5f) {
        // A new version's pages of news stand over the home screen until they are read through.
        if (FindWidget("Next")) {
            Tap("Next");
        } else if (FindWidget("Close")) {
            Tap("Close");
        }
        Pass(0.5f);
    }
    // If the loop ran out without the button, PointOf still waits its own few seconds here and
    // then throws.
    Tap("Play");
    Pass(ArrivalSeconds);
}

}  // namespace Tools
