#pragma once

#include "content/ui_kit/UiKit.h"

namespace Content {

/// Who made the game, and the music of the radio: each station, and the tracks that it plays. The list is made again
/// each time that it shows.
void AddCreditsList(Ui::Parent parent);

}  // namespace Content
