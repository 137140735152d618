#pragma once

#include <boost/describe/class.hpp>
#include <map>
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
    /// Weapons lent for a while, by slot key, each with the id of what it stands in for. Never kept between games.
    std::map<std::string, int> Lent;

    /// Starts with every skin slot present and empty.
    Loadout();

    std::vector<int> AllValues() const;
    /// Each worn item once.
    std::vector<int> GetEquipedSkinIDs() const;
    static std::string KeyFromWeaponSlot(int slotIndex);
    static int WeaponSlotFromKey(const std::string& key);
    /// What is kept between games: a lent weapon's slot holds what it stands in for.
    Loadout Kept() const;

    BOOST_DESCRIBE_CLASS(Loadout, (), (Weapons, Skin, ActiveSuperpowers, PasiveSuperpowers), (), ())
};

}  // namespace Game::Shop
