/*
 * Turns the winning row and the current bet into a prize. The bet's position in the ladder selects
 * the column, so each row must list its prizes in ladder order.
 */
#include "game/minigames/framework/PayTable.h"

#include "engine/core/Containers.h"
#include "game/minigames/framework/BetManager.h"
#include "game/minigames/framework/CombinationManager.h"

namespace Code::Game::Gambles {

using namespace Engine;

int PayRow::GetPrize(int bet, const std::vector<int>& ladder) const {
    // On a ladder of 10, 50, 100, a bet of 50 gives column 1 and so the second prize.
    const int column = IndexOf(ladder, bet);
    return column < 0 ? 0 : prizes.at(column);
}

int PayTable::CurrentPrize() const {
    if (!currentWinnerCombination) return 0;
    return Row(*currentWinnerCombination).GetPrize(betManager->GetCurrentBetValue(), betManager->GetBets());
}

void PayTable::SetWinningRow(int index) {
    // Stored before the event, so a listener that asks for CurrentPrize gets the new row.
    currentWinnerCombination = index;
    CombinationManager::CallEvent(index);
}

}  // namespace Code::Game::Gambles
