#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Weapons {

/// How a weapon reaches its victim.
enum class WeaponArchetype { Ranged, Grenade, Melee };
BOOST_DESCRIBE_ENUM(WeaponArchetype, Ranged, Grenade, Melee)

}  // namespace Game::Weapons
