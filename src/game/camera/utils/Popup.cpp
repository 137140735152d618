/*
 * Draws a button and, while showList is set, a list of rows above it. The caller keeps showList
 * and listEntry between calls. A press on the button opens the list, hovering moves the entry, and
 * releasing the left mouse button closes it.
 */
#include "game/camera/utils/Popup.h"

#include "engine/core/Containers.h"
#include "engine/input/Input.h"
#include "engine/ui/immediate/Immediate.h"

namespace Game::Character::Utils {

using namespace Engine;

using Gui::Immediate;

namespace {

constexpr float ItemHeight = 20;  ///< Pixels.

}  // namespace

bool Popup::List(Rect position, bool& showList, int& listEntry, const std::string& buttonText,
                 const std::vector<std::string>& items, const std::function<void()>& callback,
                 const std::string& buttonStyle, const std::string& boxStyle, const std::string& listStyle) {
    Immediate::Box(position, buttonText, buttonStyle);
    if (Immediate::WasPressed(position)) showList = true;
    if (!showList) return false;

    const float height = ItemHeight * SizeOf(items);
    Immediate::Box({position.x, position.y - height, position.Width, height}, "", boxStyle);
    for (int i = 0; i < SizeOf(items); ++i) {
        // Rows climb from the button: with the button at y 100, entry 0 lies at 80 and entry 1 at
        // 60.
        const Rect row{position.x, position.y - ItemHeight * (i + 1), position.Width, ItemHeight};
        if (Immediate::IsUnderMouse(row)) listEntry = i;
        Immediate::Box(row, items[i], i == listEntry ? buttonStyle : listStyle);
    }

    // A release off the rows also closes the list and returns true, with listEntry as it last
    // stood.
    if (!Engine::Input::Released(Key::MouseLeft)) return false;
    if (callback) callback();
    showList = false;
    return true;
}

}  // namespace Game::Character::Utils
