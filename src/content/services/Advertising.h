#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// The ad break, and the offers of a reward for a video. The hero's belongings must have their displays.
void AddAdOffers(CityStage& stage);
/// The money, health and cars that stand about the city for a video.
void AddAdPickups(CityStage& stage);
/// The game's own posters and promotion banner. Nothing opens the posters, and the banner is switched off.
void AddHouseAds(CityStage& stage);

}  // namespace Content
