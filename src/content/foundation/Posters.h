#pragma once

#include "content/ui_kit/UiKit.h"

namespace Content {

/// The game's name in its two colours.
Ui::Built<Engine::Gui::Label> Title(Ui::Parent parent, float size);
/// The skyline behind the game's name, which the splash, the transition and the older menus share.
Ui::Built<Engine::Gui::Image> Poster(Ui::Parent parent, bool titled = true);

}  // namespace Content
