#pragma once

#include <string>

#include "game/economy/items/GameItem.h"

/// A city property that pays an income.
class GameItemProperty : public Game::Items::GameItem {
public:
    std::string Period;  ///< Between payments, as hours:minutes:seconds.
    int Income = 0;      ///< In the currency of the price.
};
