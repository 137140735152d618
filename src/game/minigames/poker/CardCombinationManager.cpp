/*
 * Values a dealt hand for the poker game: it copies the cards into a plain Hand, has it named,
 * then writes the name back to the combination and marks the matching pay row. The cards must
 * arrive sorted by rank, since nothing here sorts them.
 */
#include "game/minigames/poker/CardCombinationManager.h"

#include <stdexcept>

#include "game/minigames/poker/Card.h"
#include "game/minigames/poker/CardCombinationsContainer.h"

namespace Code::Game::Gambles::Pocker {

using namespace Engine;

Ref<CardCombinationManager> CardCombinationManager::Instance() {
    if (!instance) throw std::logic_error("CardCombinationManager is not initialized");
    return instance;
}

bool CardCombinationManager::CheckCombination(Cards::CardCombination& combination) {
    Hand hand;
    // Rank and suit of a card share an index. Fewer than five cards make the lookup throw.
    for (int i = 0; i < HandSize; ++i) {
        hand.Ranks[i] = combination.GetCards().at(i)->GetRank();
        hand.Suits[i] = combination.GetCards().at(i)->GetSuits();
    }
    const auto name = CardCombinationsContainer::NameOf(hand);
    if (!name) return false;

    combination.SetCombinationName(*name);
    SetCurrentWinnerCombination(*name);
    return true;
}

void CardCombinationManager::SetCurrentWinnerCombination(Cards::VideopokerCombination name) {
    // Cleared first, so a name without a row pays nothing instead of the previous winner's prize.
    currentWinnerCombination.reset();
    for (int row = 0; row < RowCount(); ++row) {
        if (winCombinations[row].GetCardCombination().GetCombinationName() == name) SetWinningRow(row);
    }
}

}  // namespace Code::Game::Gambles::Pocker
