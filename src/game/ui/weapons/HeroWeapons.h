#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Game::Weapons {
enum class AmmoTypes;
class RangedWeapon;
class Weapon;
class WeaponController;
}  // namespace Game::Weapons

namespace Kr::Scripts {

/// What the HUD asks about the hero's weapons. Every answer is empty while there is no hero.
class HeroWeapons {
public:
    static Engine::Ref<Game::Weapons::WeaponController> Controller();
    static Engine::Ref<Game::Weapons::Weapon> Current();
    static bool Owns(Engine::Ref<Game::Weapons::Weapon> weapon);
    /// The guns in a loadout that fire this ammunition.
    static std::vector<Engine::Ref<Game::Weapons::RangedWeapon>> GunsUsing(
        const Game::Weapons::WeaponController& holder, Game::Weapons::AmmoTypes type);
    /// The rounds that are in no gun.
    static int Reserve(Game::Weapons::AmmoTypes type);
};

}  // namespace Kr::Scripts
