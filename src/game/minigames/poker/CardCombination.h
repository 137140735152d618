/*
 * Defines the names a poker hand can earn and the hand that carries one. The hand travels through
 * the framework as a plain ICombination, so poker code has to cast it back to reach the cards.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <utility>
#include <vector>

#include "game/minigames/framework/Gamble.h"

namespace Code::Game::Gambles::Pocker::Cards {

class Card;

// The pay table view shows these identifiers as text, so renaming one changes the label on the
// screen.
enum class VideopokerCombination {
    RoyalFlush,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPairs,
    JacksOrBetter
};
// Must list every enumerator, because one left out has no name to look up.
BOOST_DESCRIBE_ENUM(VideopokerCombination, RoyalFlush, StraightFlush, FourOfAKind, FullHouse, Flush, Straight,
                    ThreeOfAKind, TwoPairs, JacksOrBetter)

/// A hand of cards and, once it has been valued, its name.
class CardCombination : public ICombination {
public:
    // The default is itself a real name, so on a dealt hand it means nothing until
    // CheckCombination has returned true.
    VideopokerCombination combinationName = VideopokerCombination::RoyalFlush;
    std::vector<Engine::Ref<Card>> cards;

    CardCombination() = default;
    explicit CardCombination(std::vector<Engine::Ref<Card>> hand) : cards(std::move(hand)) {}

    VideopokerCombination GetCombinationName() const { return combinationName; }
    void SetCombinationName(VideopokerCombination value) { combinationName = value; }
    const std::vector<Engine::Ref<Card>>& GetCards() const { return cards; }
};

}  // namespace Code::Game::Gambles::Pocker::Cards
