#pragma once

#include "content/scenes/CityStage.h"
#include "engine/core/Ref.h"

namespace Game::Enemy {
class HumanoidNPC;
}  // namespace Game::Enemy

namespace Content {

/// The template that every character copies to be spared while nobody sees it.
void InstallPeople();

/// The officer who walks the streets among the passers-by.
const Engine::Ref<Game::Enemy::HumanoidNPC>& OfficerOnTheBeat();

/// The pedestrians and the police, and the wanted stars on the HUD. The factions must be there.
void AddCrowd(CityStage& stage);

}  // namespace Content
