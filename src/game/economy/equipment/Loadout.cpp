/*
 * Maps slots to the string keys under which item ids are kept, and reads the loadout back as lists
 * of ids. Skin slots use a fixed table and its inverse; weapon slots use a common prefix followed
 * by the slot number. Ids are held per slot, so one item can appear under several keys.
 */
#include "game/economy/equipment/Loadout.h"

#include <charconv>

#include "engine/core/Containers.h"

namespace Game::Shop {

using namespace Engine;
using Items::SkinSlot;

const OrderedMap<SkinSlot, std::string>& Loadout::KeyFromSkinSlot() {
    using enum SkinSlot;
    // These strings are the keys of Skin in the stored loadout, so renaming one would leave older
    // saves with the item under the former name.
    static const OrderedMap<SkinSlot, std::string> keys{{Head, "HeadID"},
                                                        {Face, "FaceID"},
                                                        {Body, "BodyID"},
                                                        {Arms, "ArmsID"},
                                                        {Forearms, "ForearmsID"},
                                                        {Hands, "HandsID"},
                                                        {Thighs, "UpperLegsID"},
                                                        {Shins, "LowerLegsID"},
                                                        {Foots, "FootsID"},
                                                        {Hat, "HatID"},
                                                        {Glass, "GlassID"},
                                                        {Mask, "MaskID"},
                                                        {LeftBracelet, "LeftBraceletID"},
                                                        {RightBracelet, "RightBraceletID"},
                                                        {LeftHuckle, "LeftHuckleID"},
                                                        {RightHuckle, "RightHuckleID"},
                                                        {LeftPalm, "LeftPalmID"},
                                                        {RightPalm, "RightPalmID"},
                                                        {LeftToe, "LeftToeID"},
                                                        {RightToe, "RightToeID"},
                                                        {ExternalBody, "ExternalBodyID"},
                                                        {ExternalForearms, "ExternalForearmsID"},
                                                        {ExternalFoots, "ExternalFootsID"}};
    return keys;
}

const OrderedMap<std::string, SkinSlot>& Loadout::SkinSlotFromKey() {
    static const auto slots = [] {
        OrderedMap<std::string, SkinSlot> inverse;
        // The inverse is complete only while the keys are distinct; of two slots with the same
        // key, the later one would win.
        for (const auto& [slot, key] : KeyFromSkinSlot()) inverse[key] = slot;
        return inverse;
    }();
    return slots;
}

Loadout::Loadout() {
    for (const auto& [slot, key] : KeyFromSkinSlot()) Skin[key] = 0;
}

Loadout Loadout::Kept() const {
    Loadout kept = *this;
    // If WeaponSlot2 holds a lent weapon 40 that stands in for 7, the copy holds 7 there and the
    // live loadout keeps 40.
    for (const auto& [key, id] : Lent) kept.Weapons[key] = id;
    kept.Lent.clear();
    return kept;
}

std::vector<int> Loadout::AllValues() const {
    std::vector<int> ids;
    for (const auto* slots : {&Skin, &Weapons}) {
        // Empty slots and repeated ids stay in, unlike in GetEquipedSkinIDs.
        for (const auto& [key, id] : *slots) ids.push_back(id);
    }
    return ids;
}

std::vector<int> Loadout::GetEquipedSkinIDs() const {
    std::vector<int> ids;
    for (const auto& [key, id] : Skin) {
        // A suit with id 12 on Body and Arms is listed once, so callers do not equip or count it
        // twice.
        if (id != 0 && !Contains(ids, id)) ids.push_back(id);
    }
    return ids;
}

std::string Loadout::KeyFromWeaponSlot(int slotIndex) {
    return WeaponsKeyPrefix + std::to_string(slotIndex);
}

int Loadout::WeaponSlotFromKey(const std::string& key) {
    // Only the prefix's length is skipped; its letters are not compared. WeaponSlot3 gives 3,
    // while a key that is too short or has no digits there leaves -1.
    const std::size_t start = std::min(key.size(), std::string_view(WeaponsKeyPrefix).size());
    int slot = -1;
    std::from_chars(key.data() + start, key.data() + key.size(), slot, fromBase);
    return slot;
}

}  // namespace Game::Shop
