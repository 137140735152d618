#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Weapons {

/// The kind of gun. Animators receive these numbers.
enum class RangedWeaponType {
    None = -1,
    Pistol,
    Revolver,
    Shotgun,
    SemiRiffle,
    AssaultRifle,
    Launcher,
    Lasergun,
    RocketLauncher,
    Minigun,
    FireEyes
};
BOOST_DESCRIBE_ENUM(RangedWeaponType, None, Pistol, Revolver, Shotgun, SemiRiffle, AssaultRifle, Launcher, Lasergun,
                    RocketLauncher, Minigun, FireEyes)

}  // namespace Game::Weapons
