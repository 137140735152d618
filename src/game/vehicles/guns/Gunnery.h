#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace Game::Weapons {
class RangedWeapon;
}  // namespace Game::Weapons

/// What the guns of all vehicles have in common.

namespace Game::Vehicle::Gunnery {

/// Whether the target is within the cone in which a computer gunner opens fire.
bool IsInSights(const Engine::SceneObject& gun, Engine::Vec3 target);

/// Turns an object part of the way towards a point; `rate` is per second.
void TurnTowards(Engine::SceneObject& object, Engine::Vec3 target, float rate);

/// The sound, the flash and the reload that follow a launcher's shot.
void FinishLaunch(Game::Weapons::RangedWeapon& launcher);

/// Puts a borrowed weapon back into the pool without its holder's listeners. Does nothing without a weapon.
void ReturnWeapon(Engine::Ref<Game::Weapons::RangedWeapon> weapon, const Engine::Referent& holder);

}  // namespace Game::Vehicle::Gunnery
