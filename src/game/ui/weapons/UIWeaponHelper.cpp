/*
 * Runs one slot button of the ring: it draws the slot's state, marks the button while its slot is
 * selected, and acts when the ring closes on it. The buttons share one selection variable, and
 * each compares it with its own index. OnClick then buys, equips or reverts, depending on the
 * slot. Slot data is read from the player's weapon controller at each use, so that must exist
 * first.
 */
#include "game/ui/weapons/UIWeaponHelper.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponSlot.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/slot_dialogs/WeaponDialogPanel.h"
#include "game/player/body/PlayerManager.h"
#include "game/ui/styling/ActivableImageComponent.h"
#include "game/ui/weapons/ChooseWeaponPanel.h"
#include "game/ui/weapons/HeroWeapons.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Variable.h"

namespace Game::Weapons {

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;
using Game::Shop::ShopManager;
using Kr::Scripts::HeroWeapons;

namespace {

WeaponController& PlayerWeapons() {
    return *PlayerManager::Instance()->WeaponController;
}

}  // namespace

WeaponSlot& UIWeaponHelper::RelatedSlot() const {
    // An index outside the loadout throws here.
    return PlayerWeapons().WeaponSet.Slots.at(RelatedSlotIndex);
}

bool UIWeaponHelper::SlotIsLocked() const {
    return !RelatedSlot().Available();
}

void UIWeaponHelper::OnClick() {
    // The lock is tested first because a locked empty slot is also interactable, and would
    // otherwise be equipped instead of offered for sale.
    if (SlotIsLocked()) {
        WeaponDialogPanel::BuyWeaponSlot(RelatedSlot().BuyToUnlock, Guarded(this, [this] { UpdateImage(); }));
    } else if (Button->Interactable) {
        PlayerWeapons().ChooseSlot(RelatedSlotIndex);
    } else {
        // An unlocked empty slot cannot be held, so the shared selection goes back to the slot in
        // use.
        selectSlotVariable->SetValue(PlayerWeapons().CurrentSlotIndex());
    }
}

void UIWeaponHelper::Select() {
    // This closes the ring by a direct call rather than through chooseWeaponEvent, so the click
    // has to follow here. It comes second so that normal speed is back before a purchase dialog
    // opens.
    GetComponentInParent<Kr::Scripts::ChooseWeaponPanel>(Inactive::Include)->SelectSlotIndex(RelatedSlotIndex);
    OnClick();
}

void UIWeaponHelper::UpdateImage() {
    // Three states follow: a filled slot can be clicked and shows its weapon, an empty locked one
    // can be clicked and shows the lock, and an empty unlocked one cannot be clicked.
    const bool filled = static_cast<bool>(RelatedSlot().WeaponPrefab);
    const bool forSale = !filled && SlotIsLocked();
    const auto weapon = RelatedSlot().WeaponInstance;

    Button->Interactable = filled || forSale;
    if (ButtonIcon) ButtonIcon->SetState(filled);
    WeaponIcon->SetState(filled);
    if (VideoAds) VideoAds->SetActive(forSale);
    if (!filled) {
        WeaponIcon->SetSprite(forSale ? ShopManager::Instance()->ShopIcons.LockedSlotSprite : EmptySlotIcon);
    } else if (weapon) {
        WeaponIcon->SetSprite(weapon->GameItem ? weapon->GameItem->ShopVariables.IconIngame : weapon->image);
    }

    const auto gun = weapon.As<RangedWeapon>();
    ammoCount->Object().SetActive(static_cast<bool>(gun));
    if (gun) ammoCount->Text = std::to_string(GetAmmoCount(gun->AmmoType));
}

void UIWeaponHelper::OnShowWeaponPanel(bool active) {
    // Each button hears the ring close, but just the one whose index matches the selection acts;
    // opening is ignored.
    if (!active && selectSlotVariable->Value() == RelatedSlotIndex) OnClick();
}

void UIWeaponHelper::OnChangeSelectSlot() {
    selectIcon->SetActive(selectSlotVariable->Value() == RelatedSlotIndex);
}

int UIWeaponHelper::GetAmmoCount(AmmoTypes ammoType) const {
    int total = HeroWeapons::Reserve(ammoType);
    for (const auto& gun : HeroWeapons::GunsUsing(PlayerWeapons(), ammoType)) {
        // A gun without a container is initialised before its cartridge is counted.
        if (!gun->AmmoContainer) gun->Init();
        total += gun->AmmoInCartridgeCount();
    }
    return total;
}

void UIWeaponHelper::WhenAwake() {
    if (!Button) Button = GetComponent<Gui::Button>();
}

void UIWeaponHelper::WhenEnabled() {
    selectSlotVariable->Add(this, &UIWeaponHelper::OnChangeSelectSlot);
    // Goes to the back of the line, so that the ring ends the slow motion before a locked slot's offer pauses the game.
    chooseWeaponEvent->RemoveAll(this);
    chooseWeaponEvent->Add(this, &UIWeaponHelper::OnShowWeaponPanel);
    // The selection may have changed while this button was disabled and not listening.
    OnChangeSelectSlot();
    // Skipped without a weapon controller, which UpdateImage dereferences.
    if (const auto players = PlayerManager::Instance(); players && players->WeaponController) UpdateImage();
}

void UIWeaponHelper::AfterFrame() {
    container->SetRotation(Quat::Identity);
}

void UIWeaponHelper::WhenDisabled() {
    // The release is still heard: the ring may close before it reaches this button.
    if (selectSlotVariable) selectSlotVariable->RemoveAll(this);
}

}  // namespace Game::Weapons
