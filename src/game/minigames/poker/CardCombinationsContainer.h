#pragma once

#include <array>
#include <optional>

#include "game/minigames/poker/Card.h"
#include "game/minigames/poker/CardCombination.h"

namespace Code::Game::Gambles::Pocker {

inline constexpr int HandSize = 5;

/// Five cards by value, in ascending order of rank.
struct Hand {
    std::array<int, HandSize> Ranks{};
    std::array<Cards::Suits, HandSize> Suits{};
};

/// The ranking of poker hands. The ace is always high.
class CardCombinationsContainer {
public:
    /// The best name that the hand earns, if any.
    static std::optional<Cards::VideopokerCombination> NameOf(const Hand& hand);
};

}  // namespace Code::Game::Gambles::Pocker
