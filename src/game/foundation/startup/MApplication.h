#pragma once

#include "game/foundation/startup/Constants.h"

/// What the menu and the level scenes tell each other. Its first use also keeps the screen awake.
class MApplication {
public:
    static int CurrentLevel() { return State().currentLevel; }
    static void SetCurrentLevel(int value) { State().currentLevel = value; }
    static Constants::MenuState MenuState() { return State().menuState; }
    static void SetMenuState(Constants::MenuState value) { State().menuState = value; }

private:
    MApplication();
    static MApplication& State();

    int currentLevel = 1;
    Constants::MenuState menuState = Constants::MenuState::None;
};
