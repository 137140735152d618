#include "game/economy/slot_dialogs/ShopDialogPanel.h"

#include "game/economy/items/GameItem.h"
#include "game/economy/slot_dialogs/DialogSlotHelper.h"

using namespace Engine;
using Game::Items::GameItem;

void ShopDialogPanel::UpdatePanel(Ref<GameItem> item) {
    if (item) currItem = item;
    for (const auto& helper : DialogHelpers) {
        // First, because it decides whether the slot is locked, which the image shows.
        const bool available = CheckAvailable(helper, currItem);
        const auto image = GetImage(helper);
        helper->UpdateSlot(available, image, CheckHighlighted(helper, currItem));
    }
}
