/*
 * Decides whether a grant would still be of use, and matches it by kind.
 */
#include "game/economy/items/GameItemBonus.h"

#include "game/player/progress/PlayerInfoManager.h"

namespace Game::Items {

using Character::PlayerInfoManager;

bool GameItemBonus::CanBeBought() const {
    // Subtracting from the cap avoids overflow in a sum: a cap of 1000 and a bonus of 100 allow up
    // to 900.
    if (BonusType == BonusTypes::Money)
        return PlayerInfoManager::Money() <= PlayerInfoManager::MoneyMaxValue - BonusValue;
    return BonusType != BonusTypes::VIP || PlayerInfoManager::VipLevel() < BonusValue;
}

bool GameItemBonus::SameParametrWithOther(const ItemParameters& parametrs) const {
    // The value is optional, but further parameters prevent a match.
    return parametrs == ItemParameters{BonusType} || parametrs == ItemParameters{BonusType, BonusValue};
}

}  // namespace Game::Items
