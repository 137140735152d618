#pragma once

#include <vector>

#include "content/people/Looks.h"

/// The looks of everyone in the city. Copy a row and change it for a story character or a shop outfit.
namespace Content::People::Cast {

Looks Hero();
Looks Robot();
/// A large man in a white suit.
Looks MafiaBoss();

const std::vector<Looks>& Pedestrians();
const std::vector<Looks>& Dancers();

// Each faction has a dress by which it is known from afar.
const std::vector<Looks>& Gang();      ///< Purple and yellow street wear.
const std::vector<Looks>& Police();    ///< Blue uniforms; the last is in riot gear.
const std::vector<Looks>& Military();  ///< Olive, with helmets.
const std::vector<Looks>& Rednecks();  ///< Overalls, red shirts and wide hats.
const std::vector<Looks>& Mafia();     ///< Dark suits and hats.
const std::vector<Looks>& Yakuza();    ///< Crimson and black, with dark glasses.

}  // namespace Content::People::Cast
