#pragma once

#include "engine/core/EnumNames.h"

/// Names shared by the start-up scenes and the menus.
class Constants {
public:
    /// Each value's name is the name of its scene.
    enum class Scenes { Menu, Game, PerformanceDetecting, Club };
    BOOST_DESCRIBE_NESTED_ENUM(Scenes, Menu, Game, PerformanceDetecting, Club)

    enum class MenuState { None, Levels };

    static constexpr const char* SESSION = "Session";

    /// True when a network is reachable.
    static bool CheckInternet();
};
