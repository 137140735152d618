#pragma once

#include <vector>

#include "content/ui_kit/Basics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputBox.h"
#include "engine/ui/Pager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Content::Ui {

/// A raised button, 300 x 84. The text is dark on a bright colour and white on any other.
Built<Engine::Gui::Button> Button(Parent parent, const std::string& text, Engine::Color color = Palette::Accent,
                                  Icon icon = Icon::None);
/// A raised square button.
Built<Engine::Gui::Button> IconButton(Parent parent, Icon icon, Engine::Color color = Palette::Neutral,
                                      float size = ControlHeight);
/// A flat tile that is clicked as a whole; it fills its parent.
Built<Engine::Gui::Button> CardButton(Parent parent, Engine::Color color = Palette::Card);
/// A round, see-through button for the HUD. Add an `InputMap::ButtonHandler` or `AxisButton` to one that is held.
Built<Engine::Gui::Button> HudButton(Parent parent, Icon icon, float size = 120);
/// The first label in a button or in anything else.
Engine::Ref<Engine::Gui::Label> CaptionOf(Parent built);
/// The picture named "icon" in it.
Engine::Ref<Engine::Gui::Image> IconOf(Parent built);

/// A switch, 110 x 56.
Built<Engine::Gui::Toggle> Toggle(Parent parent, bool on = false);
/// 400 x 56.
Built<Engine::Gui::Slider> Slider(Parent parent, float min = 0, float max = 1, float value = 0);
/// 400 x 72.
Built<Engine::Gui::Dropdown> Dropdown(Parent parent, std::vector<std::string> options);
/// 400 x 72.
Built<Engine::Gui::InputBox> InputBox(Parent parent, const std::string& hint);
/// A row for a column of settings, with its name on the left. A control built in it goes to the right.
Built<Engine::Gui::Label> Setting(Parent parent, const std::string& name);

struct TabStrip {
    Built<Engine::Gui::StackLayout> Strip;  ///< Along the top of the parent.
    std::vector<Built<Engine::Gui::Toggle>> Tabs;

    /// Shows a page exactly while a tab is chosen.
    void Show(size_t tab, Engine::Ref<Engine::SceneObject> page) const;
};

/// Tabs of equal width, of which the first is chosen.
TabStrip Tabs(Parent parent, const std::vector<std::string>& names);

// These fill their parent. What is built in them goes into their content, which `Inside()` names.

Built<Engine::Gui::ScrollView> ScrollList(Parent parent, float spacing = Gap);
Built<Engine::Gui::ScrollView> ScrollRow(Parent parent, float spacing = Gap);
Built<Engine::Gui::ScrollView> ScrollGrid(Parent parent, Engine::Vec2 cellSize, float spacing = Gap);
/// Each child is a page.
Built<Engine::Gui::Pager> Pager(Parent parent);

}  // namespace Content::Ui
