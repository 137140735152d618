#pragma once

#include "game/economy/items/GameItem.h"

namespace Game::Items {

/// The health kit.
class GameItemHealth : public GameItem {
public:
    bool SameParametrWithOther(const ItemParameters& /*parametrs*/) const override { return true; }
};

}  // namespace Game::Items
