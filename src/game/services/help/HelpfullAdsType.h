#pragma once

namespace Game::GlobalComponent::HelpfulAds {

/// The kinds of help that an ad can buy.
enum class HelpfullAdsType { None, Heal, Time, Stamina, VehicleRepair, Money, Ammo, FreeMoney, FreeGems, Ressurect };

}  // namespace Game::GlobalComponent::HelpfulAds
