#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/player/appearance/SkinSlot.h"
#include "game/player/stats/UpgradeList.h"

class GameItemSkin;
class StuffHelper;

namespace Game::Shop {
class Loadout;
}

namespace Game::Items {

class GameItem;
class GameItemAbility;
class GameItemAccessory;
class GameItemPowerUp;
class GameItemWeapon;

/// Puts owned items on the hero and takes them off, keeping the loadout in step.
class StuffManager : public Engine::Component {
public:
    /// In the order of their activation.
    static inline std::vector<Engine::Ref<GameItemPowerUp>> ActivePowerUps;

    static Engine::Ref<StuffManager> Instance();
    Engine::Ref<StuffHelper> CurrentHelper() const;
    Engine::Ref<StuffHelper> CurrentHelperRagdoll() const;

    void Init();
    void EquipAll();
    /// Toggles the item, or with `equipOnly` makes sure that it is on.
    void EquipItem(Engine::Ref<GameItem> item, bool equipOnly = false);
    bool CanEquipInstantly(Engine::Ref<GameItem> item, bool onBuy = false) const;
    static bool AlredyEquiped(Engine::Ref<GameItem> item);
    static bool AlredyEquiped(Engine::Ref<GameItem> item, std::string& slotKey);

    void EquipSkin(Engine::Ref<GameItemSkin> skin, bool withoutUpdate = false);
    void UnequipSkin(Engine::Ref<GameItemSkin> skin, bool withAbility, bool withoutUpdate = false);
    void EquipWeapon(Engine::Ref<GameItemWeapon> weaponItem, int slotIndex, bool equipOnly = false);
    void UnequipWeapon(const std::string& slotKey);
    void EquipAbility(Engine::Ref<GameItemAbility> abilityItem, int slotIndex);
    void UnequipAbility(Engine::Ref<GameItemAbility> abilityItem, bool withSkin);
    /// Adds the stat bonuses of what is worn.
    void CalculateBonusStats(Engine::Ref<Character::Stats::UpgradeList> upgradeValues) const;

    static Engine::Ref<GameItem> ItemInSkinSlot(SkinSlot slot);
    static int IDInSkinSlot(SkinSlot slot);
    static bool SkinSlotIsEmpty(SkinSlot slot);
    static bool WeaponSlotIsEmpty(int slotIndex);
    /// The worn items that overlap this one only in part.
    std::vector<Engine::Ref<GameItem>> GetSkinConflicts(Engine::Ref<GameItem> item) const;

    void ClotheAnAccessory(Engine::Ref<GameItemAccessory> accessory, Engine::Ref<Engine::SceneObject> placeholder);
    void ClearSkinSlot(SkinSlot slot, Engine::Ref<StuffHelper> helper);
    void ClearPlaceholder(Engine::Ref<Engine::SceneObject> placeholder);
    // Notices that a model's loadout changed. They need no reaction: equip controllers dress the models.
    void UpdateAllAccesories(Engine::Ref<StuffHelper> /*customHelper*/, const Shop::Loadout* /*customLoadout*/) {}
    void UpdateClothes(Engine::Ref<StuffHelper> /*customHelper*/, const Shop::Loadout* /*customLoadout*/) {}

    void WhenDestroyed() override;

private:
    void Proceed(Engine::Ref<GameItem> item, bool equipOnly);
    void ProceedWeapon(Engine::Ref<GameItem> item, bool equipOnly);
    void ProceedPatronContainer(Engine::Ref<GameItem> item);
    void ProceedSkin(Engine::Ref<GameItem> item, bool equipOnly);
    void ProceedAbility(Engine::Ref<GameItem> item);
    void ProceedPack(Engine::Ref<GameItem> item);
    void ProceedBonus(Engine::Ref<GameItem> item);
    void ProceedPowerUp(Engine::Ref<GameItem> item, bool equipOnly);
    void ProceedVehicle(Engine::Ref<GameItem> item);
    void ProceedHealthKit(Engine::Ref<GameItem> item);
    void ProceedBodyArmor(Engine::Ref<GameItem> item);
    void UpdateHeroStats() const;

    static inline Engine::Ref<StuffManager> instance;
};

}  // namespace Game::Items
