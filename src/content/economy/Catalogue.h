#pragma once

#include "content/combat/Weapons.h"
#include "content/scenes/CityStage.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/items/GameItemWeapon.h"

namespace Content {

/// The one weapon that is sold for gems alone.
inline constexpr int GildedBlasterId = 150;

/// The catalogue of what can be owned, with the managers that own and equip it. The hero must be armed.
void AddCatalogue(CityStage& stage);

/// The entries in the city that is being built or played.
Engine::Ref<Game::Items::GameItemWeapon> WeaponItem(WeaponId id);
Engine::Ref<Game::Items::GameItemAmmo> AmmoItem(Game::Weapons::AmmoTypes type);

}  // namespace Content
