/*
 * Puts items on the hero and takes them off, and carries out the effect of items such as packs and
 * bonuses. EquipItem is the general way in: it announces the change, lets Proceed choose a handler
 * by item type, recalculates the hero's bonus stats and saves the loadout. Skins are recorded in
 * the shared loadout here, weapons go through the hero's weapon controller, and the state of
 * abilities, power-ups and vehicles is asked of their own objects and managers. Init has to load
 * the loadout before it puts anything on.
 */
#include "game/economy/equipment/StuffManager.h"

#include "engine/core/Log.h"
#include "engine/render/SkinnedRenderer.h"
#include "game/city/props/ControlableObjectRespawner.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/abilities/GameItemAbility.h"
#include "game/economy/equipment/EquipEvent.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/economy/items/GameItemAccessory.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/items/GameItemBodyArmor.h"
#include "game/economy/items/GameItemBonus.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/economy/items/GameItemHealth.h"
#include "game/economy/items/GameItemPack.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/power_ups/GameItemPowerUp.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "game/foundation/library/GameObjectExtensions.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/abilities/PlayerAbilityManager.h"
#include "game/player/appearance/StuffHelper.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/progress/LevelManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/stats/UpgradeList.h"
#include "game/quests/framework/RewardInfoEvent.h"
#include "game/quests/tutorial/TutorialData.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/garage/GarageManager.h"
#include "packages/events/Bus.h"

namespace Game::Items {

using namespace Engine;
using Character::PlayerInfoManager;
using Character::CharacterController::PlayerManager;
using Character::Superpowers::PlayerAbilityManager;
using Kr::Scripts::GlobalVariables;
using Shop::Loadout;
using Shop::PlayerStoreProfile;

namespace {

/// Up to this step the tutorial chooses a bought weapon's slot for the player.
constexpr int LastGuidedStep = 12;

/// A shorter tutorial stops guiding on its last step.
bool IsBeingGuided() {
    const auto tutorial = Kr::Scripts::TutorialData::Instance();
    // With 8 steps, index 6 still guides and index 7 does not; with 20 steps, 12 is the last that
    // does.
    return tutorial && tutorial->StepIndex() <= LastGuidedStep && tutorial->StepIndex() + 1 < SizeOf(tutorial->steps);
}

Loadout& Worn() {
    // Gives the live loadout, not a copy, and throws if none has been loaded.
    return PlayerStoreProfile::CurrentLoadout.value();
}

Ref<Weapons::WeaponController> HeroWeapons() {
    return PlayerManager::Instance()->DefaultWeaponController();
}

int EmptySlotFor(const GameItemWeapon& item) {
    // A negative result means that no slot of the weapon's type is free; CanEquipInstantly relies
    // on that.
    return HeroWeapons()->WeaponSet.GetEmptySlotOfTypeInt(HeroWeapons()->GetTargetSlot(item.Weapon));
}

/// The item as the class that its kind promises; otherwise empty, with the warning.
template <class Kind>
Ref<Kind> Expect(Ref<GameItem> item, const char* warning) {
    if (!item.Is<Kind>()) Log::Warning("{}", warning);
    return item.As<Kind>();
}

void Occupy(const GameItemSkin& skin, int id) {
    // A skin that covers three slots has its id written three times; an id of 0 empties them. The
    // lookup throws for a slot missing from the key table.
    for (const SkinSlot slot : skin.OccupiedSlots) Worn().Skin[Loadout::KeyFromSkinSlot().at(slot)] = id;
}

}  // namespace

Ref<StuffManager> StuffManager::Instance() {
    if (!instance) instance = FindInScenes<StuffManager>();
    return instance;
}

Ref<StuffHelper> StuffManager::CurrentHelper() const {
    return PlayerManager::Instance()->DefaultStuffHelper();
}

Ref<StuffHelper> StuffManager::CurrentHelperRagdoll() const {
    return PlayerManager::Instance()->DefaultRagdollStuffHelper();
}

void StuffManager::Init() {
    instance = this;
    PlayerStoreProfile::LoadLoadout();
    EquipAll();
}

void StuffManager::WhenDestroyed() {
    ActivePowerUps.clear();
}

void StuffManager::EquipAll() {
    // A copy, because equipping skins rewrites the live loadout through Occupy while the saved ids
    // are still being worked through.
    const Loadout saved = Worn();
    const auto catalogue = ItemsManager::Instance();
    for (const auto& [key, id] : saved.Weapons) {
        const int slot = Loadout::WeaponSlotFromKey(key);
        // Slots that the hero's weapon set lacks are skipped. The weapon is already named in the
        // loadout, so without the equip-only flag EquipWeapon would take it off first and, in its
        // own slot, leave it off.
        if (HeroWeapons()->WeaponSet.HasSlot(slot))
            EquipWeapon(catalogue->GetItem(id).As<GameItemWeapon>(), slot, true);
    }
    for (const int id : saved.GetEquipedSkinIDs()) EquipItem(catalogue->GetItem(id).As<GameItemSkin>(), true);
    UpdateHeroStats();
}

void StuffManager::EquipItem(Ref<GameItem> item, bool equipOnly) {
    // With no item, only the stats are refreshed: no event and no save.
    if (!item) return UpdateHeroStats();
    // Asked before Proceed, which may flip the answer: for a worn hat without equipOnly, the event
    // says that it comes off.
    EquipEvent event{item, nullptr, equipOnly || !AlredyEquiped(item)};
    if (const auto globals = GlobalVariables::Instance()) event.player = globals->MainCharacter();
    ::Events::Bus::Raise(event);
    Proceed(item, equipOnly);
    UpdateHeroStats();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::Proceed(Ref<GameItem> item, bool equipOnly) {
    switch (item->Type) {
        case ItemsTypes::Weapon:
            return ProceedWeapon(item, equipOnly);
        case ItemsTypes::PatronContainer:
            return ProceedPatronContainer(item);
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
            return ProceedSkin(item, equipOnly);
        case ItemsTypes::Ability:
            return ProceedAbility(item);
        case ItemsTypes::Pack:
            return ProceedPack(item);
        case ItemsTypes::Bonus:
        case ItemsTypes::Money:
            return ProceedBonus(item);
        case ItemsTypes::PowerUp:
            return ProceedPowerUp(item, false);
        case ItemsTypes::Vehicle:
            return ProceedVehicle(item);
        case ItemsTypes::HealthKit:
            return ProceedHealthKit(item);
        case ItemsTypes::BodyArmor:
            return ProceedBodyArmor(item);
        default:
            return Log::Error("Unknown item type");
    }
}

void StuffManager::ProceedWeapon(Ref<GameItem> item, bool equipOnly) {
    const auto weapon = Expect<GameItemWeapon>(item, "Trying to proceed unknown item as weapon.");
    if (!weapon) return;
    if (std::string slotKey; AlredyEquiped(weapon, slotKey)) {
        return equipOnly ? HeroWeapons()->ChooseSlot(Loadout::WeaponSlotFromKey(slotKey)) : UnequipWeapon(slotKey);
    }
    const auto shop = Kr::Scripts::ShopPanel::Instance();
    const bool isShopOpen = shop && shop->ActiveShop();
    // In an open shop the player picks the slot, unless the tutorial is guiding; then a weapon
    // that can be equipped at once goes straight in. With the shop closed and CanEquipInstantly
    // false, nothing happens.
    const bool mayChoose = isShopOpen && !IsBeingGuided();
    if (CanEquipInstantly(weapon) && !mayChoose) {
        HeroWeapons()->EquipWeapon(weapon, EmptySlotFor(*weapon));
    } else if (isShopOpen) {
        shop->ShowChooseSlotWeapon(weapon);
    }
}

void StuffManager::ProceedPatronContainer(Ref<GameItem> item) {
    if (const auto ammo = Expect<GameItemAmmo>(item, "Trying to proceed unknown item as ammo.")) {
        AmmoManager::Instance()->UpdateAmmo(ammo->AmmoType);
    }
}

void StuffManager::ProceedSkin(Ref<GameItem> item, bool equipOnly) {
    if (const auto skin = Expect<GameItemSkin>(item, "Trying to proceed unknown item as skin.")) {
        // Acts as a switch unless equipOnly is set, when a worn skin is put on again rather than
        // taken off.
        equipOnly || !AlredyEquiped(skin) ? EquipSkin(skin) : UnequipSkin(skin, true);
    }
}

void StuffManager::ProceedAbility(Ref<GameItem> item) {
    if (const auto ability = Expect<GameItemAbility>(item, "Trying to proceed unknown item as ability.")) {
        AlredyEquiped(ability) ? UnequipAbility(ability, true)
                               : Shop::ShopManager::Instance()->OpenDialogPanel(ability);
    }
}

void StuffManager::ProceedPack(Ref<GameItem> item) {
    if (const auto pack = Expect<GameItemPack>(item, "Trying to proceed unknown item as ItemPack.")) {
        for (const Ref<GameItem>& packed : pack->PackedItems) Shop::ShopManager::Instance()->Give(packed);
    }
}

void StuffManager::ProceedBonus(Ref<GameItem> item) {
    const auto bonus = Expect<GameItemBonus>(item, "Trying to proceed unknown item as bonus.");
    if (!bonus) return;
    switch (bonus->BonusType) {
        case BonusTypes::EXP:
            return Character::Stats::LevelManager::Instance()->AddExperience(bonus->BonusValue);
        case BonusTypes::Money:
            PlayerInfoManager::Instance()->ChangeInfoValue(Character::PlayerInfoType::Money, bonus->BonusValue);
            // The row only shows what has just been paid.
            return ::Events::Bus::Raise(
                Kr::Scripts::RewardInfoEvent{{{false, ItemsManager::Instance()->GetItem("Money"), bonus->BonusValue}}});
        case BonusTypes::VIP:
            // The larger level wins, so a level 1 bonus leaves a level 3 player at 3.
            return PlayerInfoManager::SetVipLevel(std::max(PlayerInfoManager::VipLevel(), bonus->BonusValue));
        case BonusTypes::WeaponSlot:
            return;
    }
}

void StuffManager::ProceedPowerUp(Ref<GameItem> item, bool equipOnly) {
    if (const auto powerUp = Expect<GameItemPowerUp>(item, "Trying to proceed unknown item as PowerUp.")) {
        equipOnly || !powerUp->isActive() ? powerUp->Activate() : powerUp->Deactivate();
    }
}

void StuffManager::ProceedVehicle(Ref<GameItem> item) {
    const auto vehicle = Expect<GameItemVehicle>(item, "Trying to proceed unknown item as vehicle.");
    if (!vehicle) return;
    // A vehicle not yet chosen is only handed to the garage. The rest of the method puts away the
    // one already chosen.
    if (!AlredyEquiped(vehicle)) return GarageManager::Instance()->SetVehicle(vehicle);

    const auto pool = GlobalComponent::PoolManager::Instance();
    const auto spawned = GlobalVariables::Instance()->PlayerSpawnVehicle();
    // Only a spawned vehicle made from this item's prefab goes back to the pool; another one is
    // left alone.
    if (!spawned || pool->PrefabOf(spawned) != vehicle->VehiclePrefab->Object()) return;
    // Pooling the vehicle would take its driver along.
    if (GlobalVariables::Instance()->MainCharacter()->Object().IsUnder(spawned->Object())) return;
    pool->ReturnToPool(spawned);
    // Cleared so that the global does not keep pointing at a pooled vehicle.
    GlobalVariables::Instance()->SetPlayerSpawnVehicle(nullptr);
    // AlredyEquiped compares with this prefab, so clearing it makes the item count as not
    // equipped.
    GarageManager::Instance()->MainRespawner->ObjectPrefab = nullptr;
}

void StuffManager::ProceedHealthKit(Ref<GameItem> item) {
    // Nothing is equipped here: kits are spent in BodyArmorManager::ResurrectHealth, so this only
    // checks the class and logs a mismatch.
    Expect<GameItemHealth>(item, "Trying to proceed unknown item as health.");
}

void StuffManager::ProceedBodyArmor(Ref<GameItem> item) {
    Expect<GameItemBodyArmor>(item, "Trying to proceed unknown item as body armor.");
}

bool StuffManager::CanEquipInstantly(Ref<GameItem> item, bool onBuy) const {
    if (item->Type == ItemsTypes::Clothes || item->Type == ItemsTypes::Accessory) return true;
    const auto weapon = item.As<GameItemWeapon>();
    // With onBuy set, a weapon qualifies even if its slots are full; otherwise a slot of its type
    // must be free. Types other than skins and weapons give false.
    return weapon && (onBuy || EmptySlotFor(*weapon) >= 0);
}

bool StuffManager::AlredyEquiped(Ref<GameItem> item) {
    std::string slotKey;
    return AlredyEquiped(item, slotKey);
}

bool StuffManager::AlredyEquiped(Ref<GameItem> item, std::string& slotKey) {
    // The key is filled only by a match in the loadout; for power-ups, abilities and vehicles it
    // stays empty even when the answer is true.
    slotKey.clear();
    if (const auto powerUp = item.As<GameItemPowerUp>()) return powerUp->isActive();
    if (const auto ability = item.As<GameItemAbility>()) return PlayerAbilityManager::IsAbilityAdded(ability);
    if (const auto vehicle = item.As<GameItemVehicle>()) {
        const auto garage = GarageManager::Instance();
        return garage && garage->MainRespawner->ObjectPrefab == vehicle->VehiclePrefab->Object();
    }
    if (!item || !PlayerStoreProfile::CurrentLoadout) return false;
    for (const auto* slots : {&Worn().Weapons, &Worn().Skin}) {
        for (const auto& [key, id] : *slots) {
            if (id != item->ID) continue;
            slotKey = key;
            return true;
        }
    }
    return false;
}

void StuffManager::EquipSkin(Ref<GameItemSkin> skin, bool /*withoutUpdate*/) {
    if (!skin) return;
    // Whatever else is worn in these slots comes off whole before Occupy writes. If a jacket on
    // Body and Arms gives way to a shirt on Body, both slots are cleared and Body then gets the
    // shirt. In the reverse order the lookup would find the shirt itself and leave the jacket on
    // Arms.
    for (const SkinSlot slot : skin->OccupiedSlots) {
        if (const auto other = ItemInSkinSlot(slot).As<GameItemSkin>(); other != skin) UnequipSkin(other, true, true);
    }
    Occupy(*skin, skin->ID);
    // Accessories go on last through the same path, so one that shared a slot with its clothes
    // would take them off again.
    if (const auto clothes = skin.As<GameItemClothes>()) {
        for (const auto& accessory : clothes->RelatedAccesories) EquipSkin(accessory, true);
    }
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipSkin(Ref<GameItemSkin> skin, bool withAbility, bool /*withoutUpdate*/) {
    if (!skin) return;
    Occupy(*skin, 0);
    if (const auto clothes = skin.As<GameItemClothes>()) {
        for (const auto& accessory : clothes->RelatedAccesories) UnequipSkin(accessory, true, true);
    }
    // UnequipAbility is called here with withSkin false, and it calls UnequipSkin with withAbility
    // false, so a linked skin and ability do not keep calling each other.
    if (withAbility) {
        for (const auto& ability : skin->RelatedAbilitys) UnequipAbility(ability, false);
    }
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::EquipWeapon(Ref<GameItemWeapon> weaponItem, int slotIndex, bool equipOnly) {
    if (!weaponItem || !PlayerManager::Instance()) return;
    // A weapon in slot 1 that is asked into slot 1 is only taken off; asked into slot 3, it leaves
    // slot 1 and moves there. With equipOnly this step is skipped.
    if (std::string slotKey; !equipOnly && AlredyEquiped(weaponItem, slotKey)) {
        UnequipWeapon(slotKey);
        if (Loadout::WeaponSlotFromKey(slotKey) == slotIndex) return;
    }
    HeroWeapons()->EquipWeapon(weaponItem, slotIndex);
}

void StuffManager::UnequipWeapon(const std::string& slotKey) {
    HeroWeapons()->UnEquipWeapon(Loadout::WeaponSlotFromKey(slotKey));
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::EquipAbility(Ref<GameItemAbility> abilityItem, int slotIndex) {
    if (!abilityItem) return;
    PlayerAbilityManager::AddAbility(abilityItem, slotIndex);
    for (const auto& skin : abilityItem->RelatedSkins) EquipSkin(skin);
}

void StuffManager::UnequipAbility(Ref<GameItemAbility> abilityItem, bool withSkin) {
    if (!abilityItem) return;
    PlayerAbilityManager::RemoveAbility(abilityItem);
    for (const auto& skin : abilityItem->RelatedSkins) {
        // A skin comes off only if the ability manager agrees. When UnequipSkin is the caller,
        // withSkin is false and the skins are left as they are.
        if (withSkin && PlayerAbilityManager::SkinCanBeRemoved(skin, abilityItem)) UnequipSkin(skin, false);
    }
}

void StuffManager::UpdateHeroStats() const {
    const auto players = PlayerManager::Instance();
    // May run before a hero exists, in which case there is nothing to update.
    if (!players || !players->Player) return;
    const auto hero = players->Player;
    CalculateBonusStats(hero->stats.upgradeValues);
    hero->UpdateStats(false);
}

void StuffManager::CalculateBonusStats(Ref<Character::Stats::UpgradeList> upgradeValues) const {
    // Reset first, as the values below are added: without it, each call would stack another bonus.
    upgradeValues->ResetBonusValues();
    // Each worn id appears once, so a skin over three slots with a bonus of 5 gives 5, not 15.
    for (const int id : Worn().GetEquipedSkinIDs()) {
        const auto skin = ItemsManager::Instance()->GetItem(id).As<GameItemSkin>();
        if (!skin) continue;
        for (const auto& attribute : skin->StatAttributes) {
            if (auto* stat = upgradeValues->GetStatMas(attribute.statType)) stat->bonusvalue += attribute.value;
        }
    }
}

Ref<GameItem> StuffManager::ItemInSkinSlot(SkinSlot slot) {
    return SkinSlotIsEmpty(slot) ? nullptr : ItemsManager::Instance()->GetItem(IDInSkinSlot(slot));
}

int StuffManager::IDInSkinSlot(SkinSlot slot) {
    if (!PlayerStoreProfile::CurrentLoadout) return 0;
    const int* id = Lookup(Worn().Skin, Loadout::KeyFromSkinSlot().at(slot));
    // A missing key and a missing loadout both read as 0, the empty slot.
    return id ? *id : 0;
}

bool StuffManager::SkinSlotIsEmpty(SkinSlot slot) {
    return IDInSkinSlot(slot) == 0;
}

bool StuffManager::WeaponSlotIsEmpty(int slotIndex) {
    // Asks the hero's weapon controller, not the loadout, unlike the skin checks above.
    return HeroWeapons()->WeaponSlotIsEmpty(slotIndex);
}

std::vector<Ref<GameItem>> StuffManager::GetSkinConflicts(Ref<GameItem> item) const {
    std::vector<Ref<GameItem>> conflicts;
    const auto skin = Expect<GameItemSkin>(item, "Trying to proceed unknown item as skin or accessory.");
    if (!skin) return conflicts;
    for (const SkinSlot slot : skin->OccupiedSlots) {
        const auto worn = ItemInSkinSlot(slot).As<GameItemSkin>();
        // A worn skin with the same first slot counts as a plain replacement and is not reported.
        // Others are added once for each shared slot, so the list can name the same skin twice.
        if (worn && worn->OccupiedSlots.at(0) != skin->OccupiedSlots.front()) conflicts.push_back(worn);
    }
    return conflicts;
}

void StuffManager::ClotheAnAccessory(Ref<GameItemAccessory> accessory, Ref<SceneObject> placeholder) {
    if (!accessory || !placeholder) return;
    if (!accessory->ModelPrefab) return Log::Error("Accesorry model doesn't exist.");
    const auto model = Instantiate(accessory->ModelPrefab, placeholder);
    // The pose and scale are local to the placeholder, so zero and one line the model up with it
    // whatever the prefab's own values were.
    model->SetLocalPose(Vec3::Zero, Quat::Identity);
    model->SetLocalScale(Vec3::One);
}

void StuffManager::ClearSkinSlot(SkinSlot slot, Ref<StuffHelper> helper) {
    // Only hides the slot's mesh; the loadout still lists the item.
    if (const auto renderer = helper->SlotRenderers.GetRenderer(slot)) renderer->SetEnabled(false);
}

void StuffManager::ClearPlaceholder(Ref<SceneObject> placeholder) {
    GameObjectExtensions::DestroyAllChildren(placeholder);
}

}  // namespace Game::Items
