#pragma once

#include "game/npc/brains/BaseControllerNPC.h"

// The templates of the brains that all characters share.
namespace Content {

Engine::Ref<Game::Enemy::BaseControllerNPC> StandingBrain();
Engine::Ref<Game::Enemy::BaseControllerNPC> WalkingBrain();
/// Walks the pavements of the road graph, where its traffic sends walkers.
Engine::Ref<Game::Enemy::BaseControllerNPC> RoadWalkingBrain();
Engine::Ref<Game::Enemy::BaseControllerNPC> FightingBrain();

}  // namespace Content
