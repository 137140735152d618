/*
 * Declares a wearable entry as data only: the slots it takes up, references to the abilities that
 * go with it, and its stat attributes.
 */
#pragma once

#include <vector>

#include "game/economy/items/GameItem.h"
#include "game/player/appearance/SkinSlot.h"
#include "game/player/stats/StatAttribute.h"

namespace Game::Items {
class GameItemAbility;
}

/// Base of the things that the hero wears.
class GameItemSkin : public Game::Items::GameItem {
public:
    std::vector<Game::Items::SkinSlot> OccupiedSlots;
    std::vector<Engine::Ref<Game::Items::GameItemAbility>> RelatedAbilitys;
    std::vector<Game::Character::Stats::StatAttribute> StatAttributes;
};
