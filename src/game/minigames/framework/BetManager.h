#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Code::Game::Gambles {

/// Carries the bet's index in the ladder and its value.
using BetChanged = Engine::Event<int, int>;

/// One game's ladder of bets, and the bet chosen from it.
class BetManager : public Engine::Component {
public:
    static inline BetChanged OnBetChanged;

    std::vector<int> bets;

    const std::vector<int>& GetBets() const { return bets; }
    /// -1 without a bet.
    int GetCurrentBetIndex() const { return currentBetIndex; }
    int GetCurrentBetValue() const { return currentBetValue; }
    /// The last bet of the ladder that the player can afford, or 0.
    int GetMaxBetValue() const;
    /// The next bet that the player can afford, wrapping round, or 0.
    int GetNextBetValue() const;
    void SetCurrentBetByValue(int value);
    void ResetBet() { SetBet(-1, 0); }

    void WhenEnabled() override { ResetBet(); }

private:
    void SetBet(int index, int value);

    int currentBetValue = 0;
    int currentBetIndex = -1;
};

}  // namespace Code::Game::Gambles
