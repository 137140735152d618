#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/kinds/WeaponSlotTypes.h"

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::Weapons {

class Weapon;

/// One place in a loadout, with the weapon equipped there.
struct WeaponSlot {
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::Melee;
    Engine::Ref<Weapon> WeaponPrefab;  ///< Empty while the slot is.
    Engine::Ref<Weapon> WeaponInstance;
    Engine::Ref<Engine::SceneObject> Placeholder;  ///< Where the instance hangs on the body.
    Engine::Ref<Items::GameItem> BuyToUnlock;

    /// Whether the slot needs no purchase, or the purchase was made.
    bool Available() const;
};

}  // namespace Game::Weapons
