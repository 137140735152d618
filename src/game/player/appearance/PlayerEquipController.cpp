#include "game/player/appearance/PlayerEquipController.h"

#include "engine/render/SkinnedRenderer.h"
#include "game/economy/equipment/EquipEvent.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/GameItemAccessory.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/player/appearance/StuffHelper.h"
#include "packages/events/Bus.h"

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
        if (const auto accessory = item.As<GameItemAccessory>()) Wear(accessory, true);
    }
}

void PlayerEquipController::Wear(Engine::Ref<GameItemAccessory> accessory, bool worn) {
    const auto helper = GetComponent<StuffHelper>();
    if (!helper || accessory->OccupiedSlots.empty()) return;
    const auto placeholder = helper->GetPlaceholder(accessory->OccupiedSlots.front());
    if (!placeholder) return;
    // Whatever sat there was taken off the loadout when this went on.
    StuffManager::Instance()->ClearPlaceholder(placeholder);
    if (worn) StuffManager::Instance()->ClotheAnAccessory(accessory, placeholder);
}

void PlayerEquipController::OnEquip(const EquipEvent& event) {
    if (const auto accessory = event.gameItem.As<GameItemAccessory>()) return Wear(accessory, event.isEquip);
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
