#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Weapons {

/// The family of a weapon, which decides the slot it goes into.
enum class WeaponTypes { None = -1, Melee, Pistol, Rifle, Heavy, Shotgun, SMG };
BOOST_DESCRIBE_ENUM(WeaponTypes, None, Melee, Pistol, Rifle, Heavy, Shotgun, SMG)

}  // namespace Game::Weapons
