#pragma once

#include "content/ui_kit/UiKit.h"
#include "engine/ui/Slider.h"

namespace Content {

/// The game's name in its two colours.
Ui::Built<Engine::Gui::Label> Title(Ui::Parent parent, float size);
/// The skyline behind the game's name, which the splash, the transition and the older menus share.
Ui::Built<Engine::Gui::Image> Poster(Ui::Parent parent, bool titled = true);
/// A bar that shows progress and cannot be dragged, with a track that shows on dark ground too.
Ui::Built<Engine::Gui::Slider> ProgressBar(Ui::Parent parent);

}  // namespace Content
