#include "game/player/appearance/PlayerEquipController.h"

#include "engine/render/SkinnedRenderer.h"
#include "game/economy/equipment/EquipEvent.h"
#include "game/economy/items/GameItemAccessory.h"
#include "game/economy/items/GameItemClothes.h"
#include "packages/events/Bus.h"

using Game::Items::EquipEvent;
using Game::Items::GameItemAccessory;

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
    if (const auto accessory = event.gameItem.As<GameItemAccessory>()) return WearAccessory(accessory, event.isEquip);
    const auto clothes = event.gameItem.As<GameItemClothes>();
    if (!clothes) return;
    if (event.isEquip) {
        EquipSkin(clothes);
    } else {
        UnEquipSkin(clothes);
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
