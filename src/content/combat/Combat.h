#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// Defines the shaders of the screen effects.
void InstallCombat();

/// Adds the combat singletons, the weapon display and the combo meter, and arms the hero, who must have been built: his
/// `WeaponController` gets its six slots, fists and sound, and he gets `KrFighting` and his combo buffs.
void AddCombat(CityStage& stage);

}  // namespace Content
