#pragma once

#include "game/economy/slot_dialogs/DialogSlotHelper.h"

namespace Game::Weapons {

/// A slot button of the ability dialog.
class DialogSuperpowerSlotHelper : public DialogSlotHelper {
public:
    bool Active = false;  ///< Takes active powers rather than passive ones.
};

}  // namespace Game::Weapons
