/*
 * Puts the current weapon into a weapon slot and sells slots that are still locked. A refresh runs
 * CheckAvailable, which records in BuyFirst whether the slot is locked, and then GetImage, which
 * reads it; the button uses the same flag to send a click to BuySlot or ProceedSlot. A sale goes
 * through a reward video or a yes/no offer, and both are given the same unlock step.
 */
#include "game/economy/slot_dialogs/WeaponDialogPanel.h"

#include "game/combat/kinds/WeaponSlotTypes.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/slot_dialogs/DialogSlotHelper.h"
#include "game/economy/slot_dialogs/DialogWeaponSlotHelper.h"
#include "game/player/body/PlayerManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/dialogs/UniversalYesNoPanel.h"

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;
using Game::Items::GameItem;
using Game::Items::GameItemWeapon;
using Game::Items::StuffManager;
using Game::Shop::ShopManager;
using Game::UI::UniversalYesNoPanel;
using Game::Weapons::DialogWeaponSlotHelper;
using Game::Weapons::WeaponSlotTypes;

void WeaponDialogPanel::BuyWeaponSlot(Ref<GameItem> weaponSlot, std::function<void()> additionalAction) {
    const auto shop = ShopManager::Instance();
    const auto& terms = weaponSlot->ShopVariables;
    // Runs after the video or the offer, when this method may have returned, so it captures its
    // values by copy and leaves out the local reference terms.
    const auto unlock = [shop, weaponSlot, additionalAction] {
        if (weaponSlot->ShopVariables.AdsPrice) {
            shop->BuyByAds(weaponSlot);
        } else {
            shop->Buy(weaponSlot);
        }
        shop->UpdateDialogPanel();
        if (additionalAction) additionalAction();
    };
    if (terms.AdsPrice) {
        AdsManager::instance->ShowRewardVideo(unlock, "RW_UnlockSlot_Yes");
        return;
    }
    const bool canBuy = shop->ItemAvailableForBuy(weaponSlot) && shop->EnoughMoneyToBuyItem(weaponSlot);
    UniversalYesNoPanel::Instance()->DisplayOffer(
        "Buy slot?", fmt::format("Do you realy want to buy {} for {} gems?", terms.Name, terms.price), unlock, true,
        nullptr, !canBuy);
}

void WeaponDialogPanel::ProceedSlot(Ref<DialogSlotHelper> helper) {
    if (!helper.Is<DialogWeaponSlotHelper>()) return;
    StuffManager::Instance()->EquipWeapon(currItem.As<GameItemWeapon>(), helper->SlotIndex, false);
    Deinit();
}

void WeaponDialogPanel::BuySlot(Ref<DialogSlotHelper> helper) {
    // The shop manager refreshes only a dialog that it opened itself, and the shop screen opens this one too.
    if (const auto button = helper.As<DialogWeaponSlotHelper>())
        BuyWeaponSlot(button->RelatedSlot().BuyToUnlock, Guarded(this, [this] { UpdatePanel(); }));
}

bool WeaponDialogPanel::CheckAvailable(Ref<DialogSlotHelper> helper, Ref<GameItem> item) {
    const auto button = helper.As<DialogWeaponSlotHelper>();
    const auto weapon = item.As<GameItemWeapon>();
    // Without a weapon the button is off and BuyFirst keeps its last value.
    if (!button || !weapon) return false;
    const auto& slot = button->RelatedSlot();
    // A locked slot can still count as available, since the result depends on the weapon's kind
    // alone; that keeps its button clickable for the purchase.
    button->BuyFirst = !slot.Available();
    // A Universal slot takes any weapon, another one just those whose target slot is its own type.
    return slot.WeaponSlotType == WeaponSlotTypes::Universal ||
           slot.WeaponSlotType == PlayerManager::Instance()->DefaultWeaponController()->GetTargetSlot(weapon->Weapon);
}

Ref<Sprite> WeaponDialogPanel::GetImage(Ref<DialogSlotHelper> helper) {
    const auto button = helper.As<DialogWeaponSlotHelper>();
    if (!button) return nullptr;
    // Checked before the weapon, so a locked slot shows the lock whatever it holds.
    if (button->BuyFirst) return ShopManager::Instance()->ShopIcons.LockedSlotSprite;
    const auto held = button->RelatedSlot().WeaponInstance;
    if (!held) return nullptr;
    // A weapon without a shop item falls back to its own image.
    return held->GameItem ? held->GameItem->ShopVariables.IconIngame : held->image;
}
