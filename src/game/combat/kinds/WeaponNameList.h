/*
 * Numbers the weapon identities, describes them for lookup by name, and checks at compile time
 * that the constants in WeaponName.h agree.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "game/combat/kinds/WeaponName.h"

namespace Game::Shop {

/// The identity of a weapon or ability. The combo meter shows these names.
enum class WeaponNameList {
    SuperKick = -11,
    Ability = -10,
    Any = -2,
    None = -1,
    // Counting goes on from None, so Fists is 0, Baton 1 and PlasmaBlades 25; a name inserted
    // midway would shift those after it.
    Fists,
    Baton,
    Bat,
    SmallKnife,
    Crowbar,
    GolfClub,
    Knife,
    Axe,
    Glock,
    Magnum,
    DesertEagle,
    Ak74,
    M4A1,
    PKM,
    Shotgun,
    ShortShotgun,
    SPAS,
    Uzi,
    Launcher,
    Blaster,
    Lasergun,
    Railgun,
    FLASH,
    RPG,
    Minigun,
    PlasmaBlades
};
// A name left out here compiles but stays unknown to reflection.
BOOST_DESCRIBE_ENUM(WeaponNameList, SuperKick, Ability, Any, None, Fists, Baton, Bat, SmallKnife, Crowbar, GolfClub,
                    Knife, Axe, Glock, Magnum, DesertEagle, Ak74, M4A1, PKM, Shotgun, ShortShotgun, SPAS, Uzi, Launcher,
                    Blaster, Lasergun, Railgun, FLASH, RPG, Minigun, PlasmaBlades)

static_assert(AnyWeaponName == WeaponNameList::Any && NoWeaponName == WeaponNameList::None &&
              FistsName == WeaponNameList::Fists);

}  // namespace Game::Shop
