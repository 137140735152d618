#pragma once

namespace Game::GlobalComponent::Qwest {

/// The sale offer at the end of a spontaneous quest.
struct BuyItemReward {
    bool isBuyRewardActive = false;
    bool rewardIsACarNotAWeapon = false;
    int price = 0;  ///< Set when the offer is shown.

    int takeRewardId() const;
    bool IsHaveBuyReward() const;
    void BuyItem() const;
};

}  // namespace Game::GlobalComponent::Qwest
