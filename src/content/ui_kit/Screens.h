#pragma once

#include "content/ui_kit/Controls.h"
#include "engine/ui/CanvasGroup.h"

namespace Content::Ui {

struct DialogFrame {
    Built<Engine::Gui::CanvasGroup> Root;  ///< Covers and dims the parent. Switch or fade this.
    Built<Engine::Gui::Rectangle> Window;  ///< Scale this to make it pop.
    Built<Engine::Gui::Label> Title;
    Built<Engine::Gui::Button> Close;  ///< Bound to nothing; `.Hidden()` where there is no way out.
    Built<Engine::Gui::Rectangle> Body;
    Built<Engine::Gui::StackLayout> Buttons;  ///< A centred row along the bottom; empty in a dialog made without one.
};

enum class Footer { Buttons, None };

/// A modal window. The title takes 104 units of its height, and the row of buttons as many.
DialogFrame Dialog(Parent parent, const std::string& title, Engine::Vec2 size = {960, 620},
                   Footer footer = Footer::Buttons);

struct PageFrame {
    Built<Engine::Gui::CanvasGroup> Root;
    Built<Engine::Gui::Image> Ground;  ///< Tint it clear to show the 3D view behind the page.
    Built<Engine::Gui::Button> Back;   ///< Bound to nothing.
    Built<Engine::Gui::Label> Title;
    Built<Engine::Gui::StackLayout> Corner;  ///< A row at the header's right end, for chips.
    Built<Engine::Gui::Rectangle> Body;
};

/// A screen that fills its parent, under a header 120 units high.
PageFrame Page(Parent parent, const std::string& title);

}  // namespace Content::Ui
