/*
 * Compares item parameters with this entry's weapon, handed over as a general Referent reference.
 */
#include "game/economy/items/GameItemWeapon.h"

#include "game/combat/weapons/Weapon.h"

using namespace Engine;

namespace Game::Items {

bool GameItemWeapon::SameParametrWithOther(const ItemParameters& parametrs) const {
    return StartsWith(parametrs, Ref<Referent>(Weapon));
}

}  // namespace Game::Items
