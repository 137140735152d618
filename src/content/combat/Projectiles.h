#pragma once

#include "engine/core/SceneObject.h"

namespace Game::Weapons {
class RangeWeaponProjectile;
}

namespace Content {

enum class Missile { Grenade, Rocket, FireRocket, Shell, HomingRocket };

/// Gives the launcher its projectile, and the speed and arc that suit it.
void Load(Game::Weapons::RangeWeaponProjectile& launcher, Missile missile);

}  // namespace Content
