#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace Game::Character::Utils {

/// The rows of the parameter editing window. Each returns whether its value was changed.
class GUIUtils {
public:
    static constexpr float labelMaxWidth = 130.0f;

    static bool SliderEdit(const std::string& label, float min, float max, float& value);
    static bool Toggle(const std::string& label, bool& value);
    static bool String(const std::string& label, std::string& value);
    static bool Vector2(const std::string& label, Engine::Vec2& value);
    static bool Vector3(const std::string& label, Engine::Vec3& value);
    static bool Selection(const std::string& label, const std::vector<std::string>& options, int& index);
    static void Separator(const std::string& label, float height);
};

}  // namespace Game::Character::Utils
