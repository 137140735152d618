#pragma once

#include "game/npc/brains/BaseControllerNPC.h"

// The templates of the brains that all characters share.
namespace Content {

Engine::Ref<Game::Enemy::BaseControllerNPC> StandingBrain();
Engine::Ref<Game::Enemy::BaseControllerNPC> WalkingBrain();
Engine::Ref<Game::Enemy::BaseControllerNPC> FightingBrain();

}  // namespace Content
