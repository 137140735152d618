#pragma once

#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen in this frame. A lifted finger is listed once more, as ended or cancelled.
struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;  ///< Pixels from the bottom-left corner.
    Vec2 Delta;     ///< Pixels moved since the last frame.

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

/// The keyboard, mouse and touch screen, sampled once at the start of each frame. Screen positions are pixels, y up.
class Input {
public:
    // The order of work within `Phase::Input`.
    static constexpr int SamplingOrder = -200;
    static constexpr int PointerOrder = -100;
    static constexpr int MappingOrder = -50;

    static bool Held(Key key);
    static bool Pressed(Key key);
    static bool Released(Key key);
    /// Any key, mouse button or finger.
    static bool AnyHeld();

    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// True while the player uses a touch screen, false under a mouse. It follows whichever was pressed last.
    static bool IsMobile();

    static Vec2 MousePosition();
    /// Pixels moved in this frame, also while the cursor is locked.
    static Vec2 MouseDelta();
    /// Notches turned in this frame; positive is away from the player.
    static float WheelDelta();
    /// A locked cursor is hidden, stays where it is and reaches no widget.
    static bool CursorLocked();
    static void SetCursorLocked(bool locked);

    /// The engine's own axes: "Horizontal" and "Vertical" (arrows and WASD, -1..1), "Mouse X", "Mouse Y" and
    /// "Mouse ScrollWheel". Any other name throws `std::invalid_argument`.
    static float Axis(const std::string& name);

    /// UTF-8 typed in this frame.
    static const std::string& TypedText();
    /// Set while a text box has the keyboard; key bindings stand back meanwhile.
    static bool IsTyping();
    static void SetTyping(bool typing);

    // What the devices report. The window's events arrive through these calls, and so do those of tests and bots.
    // They show from the next frame on; a press and its release are never squeezed into one frame.
    static void PostKey(Key key, bool down);
    static void PostMousePosition(Vec2 position);
    static void PostMouseMotion(Vec2 delta);
    static void PostWheel(float notches);
    static void PostTouch(int finger, TouchPhase phase, Vec2 position);
    static void PostText(const std::string& text);

    /// Joins the frame. Every other call does so too; the program calls it so that the window is heard from the start.
    static void Start();
};

}  // namespace Engine
