#pragma once

#include "content/scenes/CityStage.h"
#include "game/combat/weapons/WeaponController.h"

namespace Content {

/// The combo manager with its meter, and the buffs that a run of kills earns the armed hero.
void AddCombos(CityStage& stage, Engine::Ref<Game::Weapons::WeaponController> holder);

}  // namespace Content
