/*
 * Hands the address of the packed list, not a copy, to the comparison.
 */
#include "game/economy/items/GameItemPack.h"

bool GameItemPack::SameParametrWithOther(const Game::Items::ItemParameters& parametrs) const {
    return StartsWith(parametrs, &PackedItems);
}
