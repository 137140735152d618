#pragma once

#include "game/economy/items/GameItem.h"

namespace Game::Items {

/// The armour plate.
class GameItemBodyArmor : public GameItem {
public:
    bool SameParametrWithOther(const ItemParameters& /*parametrs*/) const override { return true; }
};

}  // namespace Game::Items
