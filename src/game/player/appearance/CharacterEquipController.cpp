/*
 * Dresses a model by switching between paired renderers: PartFor maps a clothes type to its pair,
 * and ShowWorn turns one on and the other off. Enabling the component puts on the clothes of the
 * current loadout and subscribes to LoadoutCompleteEvent to do so again. Wear takes a loadout
 * handed to it instead, strips the model first, and places accessories too.
 */
#include "game/player/appearance/CharacterEquipController.h"

#include "engine/render/SkinnedRenderer.h"
#include "game/economy/equipment/Loadout.h"
#include "game/economy/equipment/LoadoutCompleteEvent.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemAccessory.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/economy/items/ItemsManager.h"
#include "game/player/appearance/StuffHelper.h"
#include "packages/events/Bus.h"

using namespace Engine;
using Game::Items::GameItemAccessory;
using Game::Items::StuffManager;
using Game::Shop::LoadoutCompleteEvent;

namespace Kr::Scripts {

void CharacterEquipController::WhenEnabled() {
    // Catches up with a loadout that changed while the component was disabled and not listening.
    BackToNormal();
    ::Events::Bus::Add<LoadoutCompleteEvent>(this, &CharacterEquipController::OnLoadoutComplete);
}

// Undoes the subscription of WhenEnabled, so that enabling again does not leave two of them.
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
        // Items of other kinds, accessories among them, are passed over here.
        if (const auto clothes = item.As<GameItemClothes>()) EquipSkin(clothes);
    }
}

void CharacterEquipController::EquipSkin(Ref<GameItemClothes> clothes) {
    const Part part = PartFor(clothes->clothesType);
    // Without a renderer for worn items the model keeps its own look; going on would hide that and
    // show nothing in its place.
    if (!part.worn) return;
    part.ShowWorn(true);
    part.worn->Mesh = clothes->SkinMesh;
    part.worn->Materials = clothes->SkinMaterials;
}

void CharacterEquipController::UnEquipSkin(Ref<GameItemClothes> clothes) {
    // Only the type counts, so this bares the part whichever garment is on it. The mesh stays on
    // the hidden renderer until the next EquipSkin replaces it.
    PartFor(clothes->clothesType).ShowWorn(false);
}

void CharacterEquipController::Wear(const Game::Shop::Loadout& loadout) {
    // Strip first, then dress: otherwise things from an earlier loadout would stay on the parts
    // and mounts that this one leaves empty.
    for (const auto type : {ClothesType::Body, ClothesType::Bottom, ClothesType::Head}) PartFor(type).ShowWorn(false);
    if (const auto helper = GetComponent<StuffHelper>()) {
        // Goes through the slots that the loadout class has keys for, filled or not, since an old
        // accessory may sit on one that is now empty.
        for (const auto& [slot, key] : Game::Shop::Loadout::KeyFromSkinSlot()) {
            if (const auto mount = helper->GetPlaceholder(slot)) StuffManager::Instance()->ClearPlaceholder(mount);
        }
    }
    for (const int id : loadout.GetEquipedSkinIDs()) {
        const auto item = Game::Items::ItemsManager::Instance()->GetItem(id);
        // A cast to the wrong kind gives null, so an item reaches only the call that fits it, and
        // one of neither kind is skipped.
        if (const auto clothes = item.As<GameItemClothes>()) EquipSkin(clothes);
        if (const auto accessory = item.As<GameItemAccessory>()) WearAccessory(accessory, true);
    }
}

void CharacterEquipController::WearAccessory(Ref<GameItemAccessory> accessory, bool worn) {
    const auto helper = GetComponent<StuffHelper>();
    // The check for no slots has to come before front(), which is undefined on an empty list.
    if (!helper || accessory->OccupiedSlots.empty()) return;
    const auto placeholder = helper->GetPlaceholder(accessory->OccupiedSlots.front());
    if (!placeholder) return;
    // Whatever sat there was taken off the loadout when this went on.
    StuffManager::Instance()->ClearPlaceholder(placeholder);
    // For taking off, the clearing above is the whole job.
    if (worn) StuffManager::Instance()->ClotheAnAccessory(accessory, placeholder);
}

// Either renderer may be missing. With both present, exactly one of the two objects is switched
// on.
void CharacterEquipController::Part::ShowWorn(bool shown) const {
    if (worn) worn->Object().SetActive(shown);
    if (own) own->Object().SetActive(!shown);
}

CharacterEquipController::Part CharacterEquipController::PartFor(ClothesType type) const {
    switch (type) {
        case ClothesType::Body:
            // The order follows the fields of Part, own look first and worn second; swapped,
            // ShowWorn would act in reverse.
            return {defaultBodyRender, bodyRender};
        case ClothesType::Bottom:
            return {defaultBottomRender, bottomRender};
        case ClothesType::Head:
            return {defaultHeadRender, headRender};
    }
    // A value outside the enum gets an empty pair, which EquipSkin and ShowWorn both pass over.
    return {};
}

}  // namespace Kr::Scripts
