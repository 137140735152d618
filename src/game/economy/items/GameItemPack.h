/*
 * Declares an entry that refers to other catalogue entries and has its own parameter comparison.
 */
#pragma once

#include <vector>

#include "game/economy/items/GameItem.h"

/// A bundle of other entries.
class GameItemPack : public Game::Items::GameItem {
public:
    std::vector<Engine::Ref<Game::Items::GameItem>> PackedItems;

    bool SameParametrWithOther(const Game::Items::ItemParameters& parametrs) const override;
};
