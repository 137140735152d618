#pragma once

// The whole kit. Screens are laid out for 1920 x 1080 units; a wider or taller window has more, so anchor to edges.
//
//     const Ui::DialogFrame dialog = Ui::Dialog(Ui::Canvas("Menus"), "Settings");
//     const auto rows = Ui::Column(dialog.Body);
//     view->Music = Ui::Slider(Ui::Setting(rows, "Music")).OnChange(view, &View::SetMusic);
//     view->Hint = Ui::Paragraph(rows, "Costs <color=orange>20</color> <icon=gem>", Ui::Type::Caption);
//     Ui::Button(dialog.Buttons, "Done").OnClick(view, &View::Close);
//
// A row or column that is built in another one needs a `.Size(width, height)` or a `.Grow()`.

#include "content/ui_kit/Painter.h"
#include "content/ui_kit/Screens.h"
#include "content/ui_kit/Skin.h"
