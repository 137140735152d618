#pragma once

#include "game/economy/items/GameItem.h"

namespace Game::Items {

/// A one-off grant of money, experience, a VIP level or a weapon slot.
class GameItemBonus : public GameItem {
public:
    BonusTypes BonusType = BonusTypes::VIP;
    int BonusValue = 1;

    bool CanBeBought() const override;
    bool IsStorageAble() const override { return false; }
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

}  // namespace Game::Items
