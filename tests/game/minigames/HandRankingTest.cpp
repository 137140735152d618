#include <gtest/gtest.h>

#include <map>

#include "game/minigames/poker/CardCombinationsContainer.h"

namespace Code::Game::Gambles::Pocker {
namespace {

using Tally = std::map<std::optional<Cards::VideopokerCombination>, int>;

/// The deck is in order of rank, so every hand comes out sorted.
void CountHands(Hand& hand, int place, int firstCard, Tally& tally) {
    if (place == HandSize) {
        ++tally[CardCombinationsContainer::NameOf(hand)];
        return;
    }
    for (int card = firstCard; card < 52; ++card) {
        hand.Ranks[place] = 2 + card / 4;
        hand.Suits[place] = static_cast<Cards::Suits>(card % 4);
        CountHands(hand, place + 1, card + 1, tally);
    }
}

TEST(HandRanking, NamesAllHandsInTheKnownNumbers) {
    Hand hand;
    Tally tally;
    CountHands(hand, 0, 0, tally);

    // With the ace always high, 4 straight flushes become flushes and 1,020 straights nothing.
    using enum Cards::VideopokerCombination;
    const Tally known{
        {RoyalFlush, 4},          {StraightFlush, 36 - 4},          {FourOfAKind, 624},     {FullHouse, 3'744},
        {Flush, 5'108 + 4},       {Straight, 10'200 - 1'020},       {ThreeOfAKind, 54'912}, {TwoPairs, 123'552},
        {JacksOrBetter, 337'920}, {std::nullopt, 2'062'860 + 1'020}};
    EXPECT_EQ(tally, known);
}

}  // namespace
}  // namespace Code::Game::Gambles::Pocker
