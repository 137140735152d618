#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/services/help/HelpfullAdsType.h"

namespace Game::GlobalComponent::HelpfulAds {

/// A piece of help in return for an ad.
class HelpfulAds : public Engine::Component {
public:
    std::string Message;

    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    virtual void HelpAccepted() {}
};

/// Gives ammunition for the weapon in hand.
class AmmoAds : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;
};

/// Heals the hero.
class HealingAds : public HelpfulAds {
public:
    float HealProcent = 0.25f;  ///< Share of full health.

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;
};

/// Gives money or gems.
class MoneyAds : public HelpfulAds {
public:
    bool ByGems = false;
    int AddedMoney = 300;
    HelpfullAdsType AdsType = HelpfullAdsType::Money;

    HelpfullAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;
};

/// Repairs the hero's last vehicle.
class RepairAds : public HelpfulAds {
public:
    float RepairProcent = 0.5f;  ///< Share of full health.

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;
};

/// Names the offer of a second life.
class RessurectAds : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ressurect; }
};

/// Restores stamina.
class SecondBreathAds : public HelpfulAds {
public:
    float RecoveryProcent = 0.5f;  ///< Share of full stamina.

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;
};

/// Extends a timed quest.
class TimeAds : public HelpfulAds {
public:
    float ProcentTime = 0.25f;  ///< Share of its whole time.

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override;
};

}  // namespace Game::GlobalComponent::HelpfulAds
