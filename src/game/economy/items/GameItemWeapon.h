#pragma once

#include "game/economy/items/GameItem.h"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Items {

/// A weapon in the catalogue.
class GameItemWeapon : public GameItem {
public:
    Engine::Ref<Weapons::Weapon> Weapon;

    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

}  // namespace Game::Items
