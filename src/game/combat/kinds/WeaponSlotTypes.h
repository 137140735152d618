#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Weapons {

/// The kinds of loadout slot. The bare hands sit in the slot of kind None.
enum class WeaponSlotTypes { None = -1, Melee, Additional, Main, Heavy, Universal };
BOOST_DESCRIBE_ENUM(WeaponSlotTypes, None, Melee, Additional, Main, Heavy, Universal)

}  // namespace Game::Weapons
