#pragma once

#include "content/scenes/CityStage.h"
#include "game/combat/weapons/WeaponController.h"

namespace Content {

/// Gives the hero's holder its six slots, its sound and the fists, and the hero his punches and kicks.
void ArmHero(Engine::Ref<Game::Weapons::WeaponController> holder);
/// Shows the weapon in his hand and its rounds in the HUD's status column.
void AddWeaponDisplay(CityStage& stage, Engine::Ref<Game::Weapons::WeaponController> holder);

}  // namespace Content
