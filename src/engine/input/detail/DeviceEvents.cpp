/*
 * Translates SDL's events into calls to Input and Application. PollDeviceEvents() first brings
 * SDL's mouse mode and text input in line with Input, then hands each queued event to Post(),
 * which sorts them by type. On the way, positions become screen pixels with y up, and keys without
 * a counterpart become Key::None, which Input ignores. Events that SDL makes up from another
 * device are dropped, so that one touch or click is not reported twice.
 */
#include "engine/input/detail/DeviceEvents.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"

namespace Engine::Detail {
namespace {

/// A run of SDL's scan codes that stands in the same order as our keys.
struct KeyRun {
    SDL_Scancode First;
    SDL_Scancode Last;
    Key FirstKey;
};

// Both ends are included, and each run must match the order of Key. The digits end with 0 in SDL
// as well as here.
constexpr KeyRun KeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_0, Key::Digit1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
};

// Several codes may give one key: both enter keys are Enter, and a phone's back key is Escape.
constexpr std::pair<SDL_Scancode, Key> SingleKeys[] = {
    {SDL_SCANCODE_SPACE, Key::Space},         {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},      {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},      {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},       {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
    {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},  {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},         {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},           {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},   {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},  {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

Key KeyAfter(Key first, int count) {
    return static_cast<Key>(static_cast<int>(first) + count);
}

Key KeyOf(SDL_Scancode code) {
    for (const KeyRun& run : KeyRuns) {
        // SDL_SCANCODE_C lies 2 after the A that begins its run, so it gives the key 2 after
        // Key::A, which is Key::C.
        if (code >= run.First && code <= run.Last) return KeyAfter(run.FirstKey, code - run.First);
    }
    for (const auto& [single, key] : SingleKeys) {
        if (single == code) return key;
    }
    return Key::None;
}

Key MouseKeyOf(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return Key::MouseLeft;
        case SDL_BUTTON_RIGHT:
            return Key::MouseRight;
        case SDL_BUTTON_MIDDLE:
            return Key::MouseMiddle;
        default:
            return Key::None;
    }
}

/// From fractions of the window with y down.
Vec2 ScreenPoint(float x, float y) {
    // On a screen 500 pixels high, a y of 0.2 from the top becomes 0.8 * 500 = 400 from the
    // bottom.
    return Vec2::Scale({x, 1 - y}, Screen::Size());
}

/// From the window's own coordinates, which are coarser than pixels on a dense display.
Vec2 MousePoint(Uint32 windowId, int x, int y) {
    // The screen's size stands in when the window is not found. Otherwise, in a window 800 units
    // wide on a 1600 pixel screen, x = 400 becomes 0.5 and then pixel 800.
    int width = Screen::Width();
    int height = Screen::Height();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    return ScreenPoint(static_cast<float>(x) / static_cast<float>(width),
                       static_cast<float>(y) / static_cast<float>(height));
}

void PostKey(const SDL_KeyboardEvent& event) {
    // Repeats arrive as further presses, which Input takes for no change. For backspace a release
    // is put in between, and as Input shows one change of a key per frame, each repeat becomes a
    // new press.
    const Key key = KeyOf(event.keysym.scancode);
    // A held backspace goes on erasing.
    if (event.repeat && key == Key::Backspace) Input::PostKey(key, false);
    Input::PostKey(key, event.state == SDL_PRESSED);
}

void PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // Leaves out touches that SDL makes from the mouse, and indirect devices such as trackpads,
    // whose types come after DIRECT.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result fits an int and is
    // not negative.
    Input::PostTouch(static_cast<int>(event.fingerId & INT32_MAX), phase, ScreenPoint(event.x, event.y));
}

void TellApplication(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Application::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so this ends the pause as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Application::SetPaused(false);
        default:
            return;
    }
}

void Post(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_APP_WILLENTERBACKGROUND:
            return Application::SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return Application::SetPaused(false);
        case SDL_WINDOWEVENT:
            return TellApplication(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return PostKey(event.key);
        case SDL_TEXTINPUT:
            return Input::PostText(event.text.text);
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events from touches; the finger events already report those.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // SDL counts y downwards, so its motion is negated.
            Input::PostMouseMotion({static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)});
            return Input::PostMousePosition(MousePoint(event.motion.windowID, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            // The place goes first, because Input holds back a position that follows a change of a
            // button until the next frame.
            Input::PostMousePosition(MousePoint(event.button.windowID, event.button.x, event.button.y));
            return Input::PostKey(MouseKeyOf(event.button.button), event.button.state == SDL_PRESSED);
        case SDL_MOUSEWHEEL:
            return Input::PostWheel(static_cast<float>(event.wheel.y));
        case SDL_FINGERDOWN:
            return PostFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION:
            return PostFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP:
            return PostFinger(event.tfinger, TouchPhase::Ended);
        default:
            return;
    }
}

}  // namespace

void PollDeviceEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;

    static bool locked = false;
    // The exchange stores the new state and yields the old one, so SDL is called only when the
    // lock changes. An unlocked start needs no call.
    if (std::exchange(locked, Input::CursorLocked()) != Input::CursorLocked()) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    }
    // Compares with SDL's own state instead of a remembered one, so it also corrects a change made
    // elsewhere.
    if (Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    SDL_Event event;
    while (SDL_PollEvent(&event)) Post(event);
}

}  // namespace Engine::Detail
