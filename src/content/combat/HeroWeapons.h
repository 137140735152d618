#pragma once

#include "game/combat/weapons/WeaponController.h"

namespace Content {

/// Gives the hero's holder its six slots, its sound and the fists, and the hero his punches and kicks.
void ArmHero(Engine::Ref<Game::Weapons::WeaponController> holder);

}  // namespace Content
