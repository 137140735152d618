#pragma once

#include "game/economy/items/GameItem.h"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Items {

/// A weapon in the catalogue.
class GameItemWeapon : public GameItem {
public:
    /// The damage that fills the shop's damage bar, common to every weapon; a stronger weapon fills it too.
    static inline float maxDamage = 100;

    Engine::Ref<Weapons::Weapon> Weapon;

    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

}  // namespace Game::Items
