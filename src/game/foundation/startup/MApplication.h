#pragma once

#include "game/foundation/startup/Constants.h"

/// What the menu and the level scenes tell each other.
class MApplication {
public:
    static int CurrentLevel() { return currentLevel; }
    static void SetCurrentLevel(int value) { currentLevel = value; }
    static Constants::MenuState MenuState() { return menuState; }
    static void SetMenuState(Constants::MenuState value) { menuState = value; }

private:
    static inline int currentLevel = 1;
    static inline Constants::MenuState menuState = Constants::MenuState::None;
};
