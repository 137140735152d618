#include "game/player/appearance/CharacterEquipController.h"

#include "engine/render/SkinnedRenderer.h"
#include "game/economy/equipment/LoadoutCompleteEvent.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/economy/items/ItemsManager.h"
#include "packages/events/Bus.h"

using namespace Engine;
using Game::Shop::LoadoutCompleteEvent;

namespace Kr::Scripts {

void CharacterEquipController::WhenEnabled() {
    BackToNormal();
    ::Events::Bus::Add<LoadoutCompleteEvent>(this, &CharacterEquipController::OnLoadoutComplete);
}

void CharacterEquipController::WhenDisabled() {
    ::Events::Bus::Remove<LoadoutCompleteEvent>(this, &CharacterEquipController::OnLoadoutComplete);
}

void CharacterEquipController::OnLoadoutComplete() {
    BackToNormal();
}

std::vector<Ref<Game::Items::GameItem>> CharacterEquipController::ItemsWorn() {
    std::vector<Ref<Game::Items::GameItem>> items;
    const auto& loadout = Game::Shop::PlayerStoreProfile::CurrentLoadout;
    if (!loadout) return items;
    for (const int id : loadout->GetEquipedSkinIDs())
        items.push_back(Game::Items::ItemsManager::Instance()->GetItem(id));
    return items;
}

void CharacterEquipController::BackToNormal() {
    for (const auto& item : ItemsWorn()) {
        if (const auto clothes = item.As<GameItemClothes>()) EquipSkin(clothes);
    }
}

void CharacterEquipController::EquipSkin(Ref<GameItemClothes> clothes) {
    const Part part = PartFor(clothes->clothesType);
    if (!part.worn) return;
    part.ShowWorn(true);
    part.worn->Mesh = clothes->SkinMesh;
    part.worn->Materials = clothes->SkinMaterials;
}

void CharacterEquipController::UnEquipSkin(Ref<GameItemClothes> clothes) {
    PartFor(clothes->clothesType).ShowWorn(false);
}

void CharacterEquipController::Part::ShowWorn(bool shown) const {
    if (worn) worn->Object().SetActive(shown);
    if (own) own->Object().SetActive(!shown);
}

CharacterEquipController::Part CharacterEquipController::PartFor(ClothesType type) const {
    switch (type) {
        case ClothesType::Body:
            return {defaultBodyRender, bodyRender};
        case ClothesType::Bottom:
            return {defaultBottomRender, bottomRender};
        case ClothesType::Head:
            return {defaultHeadRender, headRender};
    }
    return {};
}

}  // namespace Kr::Scripts
