#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/core/Containers.h"
#include "game/player/appearance/SkinSlot.h"

namespace Game::Shop {

/// What the player has equipped, as item ids by slot; 0 is an empty slot.
class Loadout {
public:
    static constexpr int fromBase = 10;
    static constexpr const char* WeaponsKeyPrefix = "WeaponSlot";
    static const Engine::OrderedMap<Items::SkinSlot, std::string>& KeyFromSkinSlot();
    static const Engine::OrderedMap<std::string, Items::SkinSlot>& SkinSlotFromKey();

    Engine::OrderedMap<std::string, int> Weapons;
    Engine::OrderedMap<std::string, int> Skin;
    std::vector<int> ActiveSuperpowers = std::vector<int>(3);
    std::vector<int> PasiveSuperpowers = std::vector<int>(5);

    /// Starts with every skin slot present and empty.
    Loadout();

    std::vector<int> AllValues() const;
    /// Each worn item once.
    std::vector<int> GetEquipedSkinIDs() const;
    static std::string KeyFromWeaponSlot(int slotIndex);
    static int WeaponSlotFromKey(const std::string& key);

    BOOST_DESCRIBE_CLASS(Loadout, (), (Weapons, Skin, ActiveSuperpowers, PasiveSuperpowers), (), ())
};

}  // namespace Game::Shop
