/*
 * Lets the player put the current ability into a slot of its own kind. CheckAvailable enables the
 * buttons whose kind matches the ability, GetImage shows what each slot holds, and a click reaches
 * ProceedSlot, which equips the ability and has the shop update its information.
 */
#include "game/economy/slot_dialogs/SuperPowerDialogPanel.h"

#include "game/economy/abilities/GameItemAbility.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/slot_dialogs/DialogSlotHelper.h"
#include "game/economy/slot_dialogs/DialogSuperpowerSlotHelper.h"
#include "game/player/abilities/PlayerAbilityManager.h"

using namespace Engine;
using Game::Character::Superpowers::PlayerAbilityManager;
using Game::Items::GameItem;
using Game::Items::GameItemAbility;
using Game::Items::StuffManager;
using Game::Shop::ShopManager;
using Game::Weapons::DialogSuperpowerSlotHelper;

void SuperPowerDialogPanel::ProceedSlot(Ref<DialogSlotHelper> helper) {
    const auto ability = currItem.As<GameItemAbility>();
    if (!ability) return;
    StuffManager::Instance()->EquipAbility(ability, helper->SlotIndex);
    ShopManager::Instance()->UpdateInfo();
}

bool SuperPowerDialogPanel::CheckAvailable(Ref<DialogSlotHelper> helper, Ref<GameItem> item) {
    const auto slot = helper.As<DialogSuperpowerSlotHelper>();
    const auto ability = item.As<GameItemAbility>();
    // Both flags must agree: a passive ability (false) fits a passive slot (false) but not an
    // active one (true).
    return slot && ability && ability->IsActive == slot->Active;
}

Ref<Sprite> SuperPowerDialogPanel::GetImage(Ref<DialogSlotHelper> helper) {
    const auto slot = helper.As<DialogSuperpowerSlotHelper>();
    if (!slot) return nullptr;
    // The two kinds are numbered separately, so active slot 0 and passive slot 0 are different
    // places.
    const auto ability = slot->Active ? PlayerAbilityManager::ActiveAbilities.at(slot->SlotIndex)
                                      : PlayerAbilityManager::PasiveAbilities.at(slot->SlotIndex);
    return ability ? ability->ShopVariables.ItemIcon : nullptr;
}
