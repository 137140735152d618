#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace Game::Character::Utils {

/// A drop-down list for the parameter editing window.
class Popup {
public:
    /// True when an entry has just been picked.
    static bool List(Engine::Rect position, bool& showList, int& listEntry, const std::string& buttonText,
                     const std::vector<std::string>& items, const std::function<void()>& callback,
                     const std::string& buttonStyle = "button", const std::string& boxStyle = "box",
                     const std::string& listStyle = "label");
};

}  // namespace Game::Character::Utils
