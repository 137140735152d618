#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/input/Key.h"

namespace InputMap {

/// What the mouse gives besides its buttons.
enum class Mouse {
    X,       ///< The frame's motion over the screen's width.
    Y,       ///< The frame's motion over the screen's height.
    Moving,  ///< 1 in a frame with motion.
    Wheel,   ///< Notches.
};

/// Feeds a key or the mouse into a named action, axis or button. Mouse buttons and motion count only while the cursor
/// is locked, since a free mouse belongs to the widgets. Keys do not count while the player types, nor a key held
/// then until it is let go.
struct Binding {
    std::variant<Engine::Key, Mouse> Source;
    std::string Target;
    float Scale = 1;

    bool IsKey() const { return std::holds_alternative<Engine::Key>(Source); }
    float Read() const;
};

/// Bindings for both input roads.
///
///     BindingTable table{
///         .Actions = {{Key::W, "MoveVertical"}, {Key::S, "MoveVertical", -1}, {Key::MouseLeft, "Fire"},
///                     {Mouse::X, "LookHorizontal"}, {Mouse::Moving, "Look"}},
///         .Virtual = {{Key::W, "Vertical"}, {Key::S, "Vertical", -1}, {Key::MouseLeft, "Fire"}}};
struct BindingTable {
    std::vector<Binding> Actions;  ///< Targets are actions of the `Player`.
    std::vector<Binding> Virtual;  ///< Targets are axes or buttons of `VirtualInput`.
};

}  // namespace InputMap
