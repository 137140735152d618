#pragma once

#include "game/economy/slot_dialogs/DialogSlotHelper.h"
#include "game/player/appearance/SkinSlot.h"

namespace Game::Shop {

/// A slot button of the skin dialog.
class DialogSkinSlotHelper : public DialogSlotHelper {
public:
    Items::SkinSlot SlotType{};
};

}  // namespace Game::Shop
