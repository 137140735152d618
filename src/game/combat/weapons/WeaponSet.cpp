/*
 * Reads and searches a vector of loadout slots by index or by slot type. The type searches share
 * one helper that yields -1 when nothing fits. HasSlot then turns that -1 into null or into a
 * second search, and it also guards the index readers against a bad index.
 */
#include "game/combat/weapons/WeaponSet.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "game/combat/weapons/Weapon.h"

using namespace Engine;

namespace Game::Weapons {

namespace {

template <class Test>
int FirstIndex(const std::vector<WeaponSlot>& slots, Test fits) {
    const auto found = std::find_if(slots.begin(), slots.end(), fits);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

}  // namespace

bool WeaponSet::HasSlot(int index) const {
    return index >= 0 && index < SizeOf(Slots);
}

Ref<Weapon> WeaponSet::WeaponInSlot(int index) const {
    return HasSlot(index) ? Slots[index].WeaponPrefab : nullptr;
}

Ref<Weapon> WeaponSet::WeaponInstancedInSlot(int index) const {
    return HasSlot(index) ? Slots[index].WeaponInstance : nullptr;
}

bool WeaponSet::SlotIsEmpty(int index) const {
    return !WeaponInSlot(index);
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes type) const {
    return FirstIndex(Slots, [&](const WeaponSlot& slot) { return slot.WeaponSlotType == type; });
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type) {
    const int index = FirstSlotOfType(type);
    // The pointer leads into the vector itself, so it is valid only until Slots is resized or
    // reallocated.
    return HasSlot(index) ? &Slots[index] : nullptr;
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes type) {
    const int index =
        FirstIndex(Slots, [&](const WeaponSlot& slot) { return slot.WeaponSlotType == type && !slot.WeaponPrefab; });
    return HasSlot(index) ? &Slots[index] : nullptr;
}

// A slot of the asked type comes before a universal one, whatever their order. With free slots
// Universal at 0 and Melee at 2, asking for Melee gives 2; once slot 2 is filled it gives 0.
int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes type) const {
    const auto firstFree = [&](WeaponSlotTypes kind) {
        return FirstIndex(Slots, [&](const WeaponSlot& slot) {
            return slot.WeaponSlotType == kind && !slot.WeaponPrefab && slot.Available();
        });
    };
    const int own = firstFree(type);
    return HasSlot(own) ? own : firstFree(WeaponSlotTypes::Universal);
}

}  // namespace Game::Weapons
