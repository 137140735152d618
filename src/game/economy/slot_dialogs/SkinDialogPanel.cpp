/*
 * Supplies the skin dialog with the icon of the item worn in each button's skin slot. A button of
 * another kind or an empty slot gives null, which makes UpdateSlot hide the icon.
 */
#include "game/economy/slot_dialogs/SkinDialogPanel.h"

#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/slot_dialogs/DialogSkinSlotHelper.h"
#include "game/economy/slot_dialogs/DialogSlotHelper.h"

using namespace Engine;
using Game::Items::StuffManager;
using Game::Shop::DialogSkinSlotHelper;

Ref<Sprite> SkinDialogPanel::GetImage(Ref<DialogSlotHelper> helper) {
    const auto slot = helper.As<DialogSkinSlotHelper>();
    const auto worn = slot ? StuffManager::ItemInSkinSlot(slot->SlotType) : nullptr;
    return worn ? worn->ShopVariables.ItemIcon : nullptr;
}
