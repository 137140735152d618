/*
 * Links a button of the weapon dialog to the slot at the same index on the player's default weapon
 * controller. A click on a locked slot goes to the purchase; any other click places the weapon,
 * repaints and closes the dialog, then raises the shop screen's selection event.
 */
#include "game/economy/slot_dialogs/DialogWeaponSlotHelper.h"

#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponSlot.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "game/economy/slot_dialogs/ShopDialogPanel.h"
#include "game/player/body/PlayerManager.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/styling/ActivableImageComponent.h"
#include "packages/events/Variable.h"

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;
using Kr::Scripts::ShopPanel;
using OmbrixEngine::UI::UIElement;

namespace Game::Weapons {

WeaponSlot& DialogWeaponSlotHelper::RelatedSlot() const {
    // SlotIndex must lie within this list; the caller gets the live slot, not a copy.
    return PlayerManager::Instance()->DefaultWeaponController()->WeaponSet.Slots.at(SlotIndex);
}

void DialogWeaponSlotHelper::AfterFrame() {
    ItemIcon->Object().SetRotation(Quat::Identity);
}

void DialogWeaponSlotHelper::OnClick() {
    if (BuyFirst) {
        DialogPanel->BuySlot(this);
        return;
    }
    DialogPanel->ProceedSlot(this);
    DialogPanel->UpdatePanel();
    if (const auto panel = DialogPanel->GetComponent<UIElement>()) panel->Close();
    if (const auto screen = ShopPanel::Instance()) screen->selectItem->Raise();
}

}  // namespace Game::Weapons
