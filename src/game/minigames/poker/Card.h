#pragma once

#include "engine/core/Component.h"

namespace Code::Game::Gambles::Pocker::Cards {

enum class Suits { Hearts, Diamonds, Clubs, Spades };

/// A playing card. Its object carries the image of its face.
class Card : public Engine::Component {
public:
    static constexpr int Jack = 11;
    static constexpr int Ace = 14;

    Suits suit = Suits::Hearts;
    int rank = 2;  ///< From 2 to Ace.

    Suits GetSuits() const { return suit; }
    void SetSuit(Suits value) { suit = value; }
    int GetRank() const { return rank; }
    void SetRank(int value) { rank = value; }
    /// By rank: negative, zero or positive. Any card is above none.
    int CompareTo(Engine::Ref<Card> other) const { return other ? rank - other->rank : 1; }
};

}  // namespace Code::Game::Gambles::Pocker::Cards
