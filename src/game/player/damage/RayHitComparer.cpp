/*
 * Orders ray hits by strictly smaller distance, so equally distant hits count as equivalent, as
 * std::sort requires.
 */
#include "game/player/damage/RayHitComparer.h"

#include "engine/physics/RayHit.h"

namespace Game::Character::CharacterController {

bool RayHitComparer::operator()(const Engine::RayHit& a, const Engine::RayHit& b) const {
    return a.Distance < b.Distance;
}

}  // namespace Game::Character::CharacterController
