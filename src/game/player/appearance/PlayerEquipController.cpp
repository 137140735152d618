/*
 * Dresses the player's model from the loadout and keeps it in step with equip events. Enabling the
 * component and completing a loadout both put on the accessories worn, and the event subscription
 * lasts exactly as long as the component is enabled. An equip event first clears the look of
 * whatever the new item displaces, then sends an accessory to WearAccessory and clothes to
 * EquipSkin or UnEquipSkin.
 */
#include "game/player/appearance/PlayerEquipController.h"

#include "engine/render/SkinnedRenderer.h"
#include "game/economy/equipment/EquipEvent.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/GameItemAccessory.h"
#include "game/economy/items/GameItemClothes.h"
#include "packages/events/Bus.h"

using Engine::Ref;
using Game::Items::EquipEvent;
using Game::Items::GameItemAccessory;
using Game::Items::StuffManager;

namespace Kr::Scripts {

void PlayerEquipController::WhenEnabled() {
    CharacterEquipController::WhenEnabled();
    WearAccessories();
    ::Events::Bus::Add<EquipEvent>(this, &PlayerEquipController::OnEquip);
}

void PlayerEquipController::WhenDisabled() {
    CharacterEquipController::WhenDisabled();
    ::Events::Bus::Remove<EquipEvent>(this, &PlayerEquipController::OnEquip);
}

void PlayerEquipController::OnLoadoutComplete() {
    CharacterEquipController::OnLoadoutComplete();
    WearAccessories();
}

void PlayerEquipController::WearAccessories() {
    for (const auto& item : ItemsWorn()) {
        if (const auto accessory = item.As<GameItemAccessory>()) WearAccessory(accessory, true);
    }
}

void PlayerEquipController::OnEquip(const EquipEvent& event) {
    // Must come before the new look goes on: taken off afterwards, an old garment could undo parts
    // that the new one has just changed.
    if (const auto skin = event.gameItem.As<GameItemSkin>(); skin && event.isEquip) TakeOffWhatItDisplaces(skin);
    if (const auto accessory = event.gameItem.As<GameItemAccessory>()) return WearAccessory(accessory, event.isEquip);
    const auto clothes = event.gameItem.As<GameItemClothes>();
    if (!clothes) return;
    if (event.isEquip) {
        EquipSkin(clothes);
    } else {
        UnEquipSkin(clothes);
    }
}

void PlayerEquipController::TakeOffWhatItDisplaces(Ref<GameItemSkin> skin) {
    // The event comes before the loadout changes, so what the item is about to push off its slots is still listed.
    // A garment and an accessory show on different parts of the model, so the one does not cover the other.
    for (const auto slot : skin->OccupiedSlots) {
        const auto other = StuffManager::ItemInSkinSlot(slot).As<GameItemSkin>();
        // Equipping an item that already sits in its slot must not strip it. An old item listed in
        // two of the slots is met twice and taken off twice.
        if (!other || other == skin) continue;
        if (const auto accessory = other.As<GameItemAccessory>()) WearAccessory(accessory, false);
        const auto clothes = other.As<GameItemClothes>();
        if (!clothes) continue;
        UnEquipSkin(clothes);
        // Accessories that belong to a garment leave with it, although they may sit in slots that
        // the new item does not occupy.
        for (const auto& accessory : clothes->RelatedAccesories) WearAccessory(accessory, false);
    }
}

void PlayerEquipController::EnableSkin() {
    BackToNormal();
}

void PlayerEquipController::DisableSkin() {
    for (const auto& renderer : {bodyRender, bottomRender, defaultBodyRender, defaultBottomRender})
        renderer->SetEnabled(false);
}

}  // namespace Kr::Scripts
