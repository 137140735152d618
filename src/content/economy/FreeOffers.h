#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// Two buttons among the HUD's offers: free gems in five rising steps, a video a step, and the game's social pages,
/// the first of which opened pays a one-time bonus. Also the one-time offer of a gem-priced item at a discount.
void AddFreeOffers(CityStage& stage);

}  // namespace Content
