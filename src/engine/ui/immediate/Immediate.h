#pragma once

#include <string>

#include "engine/math/Geometry.h"

namespace Engine::Gui {

/// Widgets for developers' tools that need no scene objects: each call shows its widget for one frame and answers the
/// mouse at once. Areas are screen pixels with y up. The editing calls tell whether they changed their value.
class Immediate {
public:
    /// Clips what follows to `area`, and hands out its rows from the top.
    static void BeginScrollView(const Rect& area, Vec2 scroll);
    static Rect NextRow(float height);
    /// Lets the mouse wheel move `scroll` over the rows that were taken.
    static void EndScrollView(Vec2& scroll);

    /// The styles are "label" (no background), "box", "button" and "field".
    static void Box(const Rect& area, const std::string& text, const std::string& style = "box");
    static bool Toggle(const Rect& area, bool& value);
    static bool Slider(const Rect& area, float min, float max, float& value);
    /// While it has the keyboard it shows what was typed, whatever the caller makes of it.
    static bool TextField(const Rect& area, std::string& text);

    static bool IsUnderMouse(const Rect& area);
    static bool WasPressed(const Rect& area);
};

}  // namespace Engine::Gui
