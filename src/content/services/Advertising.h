#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// The ad break, the offers of a reward for a video and the help that a video buys. The hero's belongings must
/// have their displays.
void AddAdOffers(CityStage& stage);
/// The money, health and cars that stand about the city for a video.
void AddAdPickups(CityStage& stage);
/// The game's own posters and promotion banner. Nothing opens the posters, and the banner is switched off.
void AddHouseAds(CityStage& stage);

inline constexpr const char* HouseAdsSceneName = "HouseAds";
/// A room of the game's own ads at work: the promotion comes and goes, the banner follows the screen, and two buttons
/// open the posters.
void BuildHouseAdsScene();

}  // namespace Content
