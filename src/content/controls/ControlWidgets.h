#pragma once

#include <string>
#include <vector>

#include "content/ui_kit/UiKit.h"
#include "packages/input_map/Joystick.h"

namespace Content::Ui {

/// What is built in these shows only while the player uses that device. They fill their parent.
Built<Engine::Gui::Rectangle> TouchOnly(Parent parent, const std::string& name = "Touch");
Built<Engine::Gui::Rectangle> KeysOnly(Parent parent);

/// A round button at a lower corner, with its middle `place` units from it: x below 0 counts from the right.
Built<Engine::Gui::Button> ThumbButton(Parent parent, const std::string& name, Icon icon, Engine::Vec2 place,
                                       float size = 120);

// These make a button hold something for as long as it is pressed.
Built<Engine::Gui::Button> HoldsAction(Built<Engine::Gui::Button> button, const std::string& action);
Built<Engine::Gui::Button> HoldsVirtualButton(Built<Engine::Gui::Button> button, const std::string& name);
Built<Engine::Gui::Button> PushesAction(Built<Engine::Gui::Button> button, const std::string& action, float value);
Built<Engine::Gui::Button> PushesVirtualAxis(Built<Engine::Gui::Button> button, const std::string& name, float value);

/// The stick "Stick" in the lower left corner. It steers by both input roads.
Built<InputMap::Joystick> MoveStick(Parent parent);

/// A hidden button for the HUD's row of prompts, which names its key to a player at a keyboard.
Built<Engine::Gui::Button> PromptButton(Parent parent, const std::string& name, Icon icon, const std::string& key);

struct KeyUse {
    std::string Keys;
    std::string Use;
};

/// A small table in the lower left corner, shown to a player at a keyboard.
Built<Engine::Gui::Image> KeyHint(Parent parent, const std::vector<KeyUse>& uses, const std::string& name = "KeyHint");

}  // namespace Content::Ui
