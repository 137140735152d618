#pragma once

#include "engine/core/SceneObject.h"

namespace Game::Weapons {
class RangeWeaponProjectile;
}

namespace Content {

enum class Missile {
    Grenade,
    Rocket,
    FireRocket,
    Shell,
    HomingRocket,
    PoliceShell,  ///< A lighter shell, whose blast a hero caught in the open lives through a few times.
};

/// Gives the launcher its projectile, and the speed and arc that suit it.
void Load(Game::Weapons::RangeWeaponProjectile& launcher, Missile missile);

}  // namespace Content
