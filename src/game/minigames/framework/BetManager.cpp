/*
 * Chooses bets from the ladder against the player's current money. Changes to the chosen bet go
 * through SetBet, which stores index and value before raising the event, so listeners read the new
 * bet.
 */
#include "game/minigames/framework/BetManager.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "game/minigames/framework/Currency.h"

namespace Code::Game::Gambles {

using namespace Engine;

int BetManager::GetMaxBetValue() const {
    const int money = Currency::GetValue();
    // Searches from the end: with bets 10, 50, 100 and 70 in money, 100 fails and 50 is returned.
    // This is the highest affordable bet only if the ladder ascends.
    const auto covered = std::find_if(bets.rbegin(), bets.rend(), [money](int bet) { return bet <= money; });
    return covered == bets.rend() ? 0 : *covered;
}

int BetManager::GetNextBetValue() const {
    const int money = Currency::GetValue();
    for (int ahead = 1; ahead <= SizeOf(bets); ++ahead) {
        // From index 1 of 10, 50, 100 with 60 in money, 100 is too dear and the index wraps to 0,
        // giving 10. The current bet is tried last, and without a bet the -1 makes the search
        // begin at index 0.
        const int bet = bets[(currentBetIndex + ahead) % SizeOf(bets)];
        if (bet <= money) return bet;
    }
    return 0;
}

void BetManager::SetCurrentBetByValue(int value) {
    if (Currency::GetValue() < value) {
        ResetBet();
    } else {
        SetBet(IndexOf(bets, value), value);
    }
}

void BetManager::SetBet(int index, int value) {
    currentBetIndex = index;
    currentBetValue = value;
    OnBetChanged.Raise(index, value);
}

}  // namespace Code::Game::Gambles
