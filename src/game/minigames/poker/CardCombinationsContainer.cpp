/*
 * Names a five-card hand by running tests from the best name to the weakest and taking the first
 * that holds. The tests compare fixed positions, which works only because equal ranks stand side
 * by side in a sorted hand. Several also hold for better hands, so their order in the table
 * matters.
 */
#include "game/minigames/poker/CardCombinationsContainer.h"

#include <algorithm>

namespace Code::Game::Gambles::Pocker {

using Cards::Card;
using Cards::VideopokerCombination;

namespace {

/// Whether the cards from `first` to `last` share a rank. The hand is sorted, so the ends decide.
bool Alike(const Hand& hand, int first, int last) {
    return hand.Ranks[first] == hand.Ranks[last];
}

bool IsFlush(const Hand& hand) {
    return std::ranges::count(hand.Suits, hand.Suits.front()) == HandSize;
}

bool IsStraight(const Hand& hand) {
    // Looks for a neighbour that is not exactly one higher; reaching the end means there is none.
    // A pair breaks the run, and so does 2 3 4 5 14, as the ace does not count as one.
    return std::ranges::adjacent_find(hand.Ranks, [](int low, int high) { return high != low + 1; }) ==
           hand.Ranks.end();
}

bool IsStraightFlush(const Hand& hand) {
    return IsStraight(hand) && IsFlush(hand);
}

bool IsRoyalFlush(const Hand& hand) {
    // A straight that ends in an ace can only be 10 to ace, so the other ranks need no test.
    return hand.Ranks.back() == Card::Ace && IsStraightFlush(hand);
}

bool IsFourOfAKind(const Hand& hand) {
    // The odd card is either the highest or the lowest, which leaves two places for the four.
    return Alike(hand, 0, 3) || Alike(hand, 1, 4);
}

bool IsFullHouse(const Hand& hand) {
    return (Alike(hand, 0, 1) && Alike(hand, 2, 4)) || (Alike(hand, 0, 2) && Alike(hand, 3, 4));
}

bool IsThreeOfAKind(const Hand& hand) {
    // Also true for four of a kind and a full house, which are tested earlier.
    return Alike(hand, 0, 2) || Alike(hand, 1, 3) || Alike(hand, 2, 4);
}

bool IsTwoPairs(const Hand& hand) {
    // The odd card may stand last, in the middle or first: 4 4 9 9 K, 4 4 9 K K and 4 9 9 K K
    // match the three cases in turn.
    return (Alike(hand, 0, 1) && (Alike(hand, 2, 3) || Alike(hand, 3, 4))) || (Alike(hand, 1, 2) && Alike(hand, 3, 4));
}

bool IsJacksOrBetter(const Hand& hand) {
    // Low pairs are passed over: 10 10 fails, while 11 11 is the lowest pair that counts.
    const auto isHighPair = [](int low, int high) { return low == high && low >= Card::Jack; };
    return std::ranges::adjacent_find(hand.Ranks, isHighPair) != hand.Ranks.end();
}

struct HandTest {
    VideopokerCombination Name;
    bool (*Holds)(const Hand&);
};

/// Best first.
constexpr HandTest Ranking[] = {
    {VideopokerCombination::RoyalFlush, IsRoyalFlush},
    {VideopokerCombination::StraightFlush, IsStraightFlush},
    {VideopokerCombination::FourOfAKind, IsFourOfAKind},
    {VideopokerCombination::FullHouse, IsFullHouse},
    {VideopokerCombination::Flush, IsFlush},
    {VideopokerCombination::Straight, IsStraight},
    {VideopokerCombination::ThreeOfAKind, IsThreeOfAKind},
    {VideopokerCombination::TwoPairs, IsTwoPairs},
    {VideopokerCombination::JacksOrBetter, IsJacksOrBetter},
};

}  // namespace

std::optional<VideopokerCombination> CardCombinationsContainer::NameOf(const Hand& hand) {
    for (const HandTest& test : Ranking) {
        // For 7 7 7 9 9 the full house is reached before three of a kind and two pairs, which
        // would hold as well.
        if (test.Holds(hand)) return test.Name;
    }
    return std::nullopt;
}

}  // namespace Code::Game::Gambles::Pocker
