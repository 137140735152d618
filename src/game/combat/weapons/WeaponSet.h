#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/kinds/WeaponSlotTypes.h"
#include "game/combat/weapons/WeaponSlot.h"

namespace Game::Weapons {

class Weapon;

/// A character's loadout slots. An index out of range reads as an empty slot; a failed search gives -1 or null.
struct WeaponSet {
    std::vector<WeaponSlot> Slots;
    bool Locked = false;  ///< The loadout may not change.

    Engine::Ref<Weapon> WeaponInSlot(int index) const;
    Engine::Ref<Weapon> WeaponInstancedInSlot(int index) const;
    bool SlotIsEmpty(int index) const;
    bool HasSlot(int index) const;
    int FirstSlotOfType(WeaponSlotTypes type) const;
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes type);
    int GetEmptySlotOfTypeInt(WeaponSlotTypes type) const;
};

}  // namespace Game::Weapons
