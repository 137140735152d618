/*
 * Looks a landed line up in the pay table from the top down.
 */
#include "game/minigames/slots/SlotCombinationManager.h"

#include <stdexcept>

namespace Code::Game::Gambles::SlotMachine {

using namespace Engine;

Ref<SlotCombinationManager> SlotCombinationManager::Instance() {
    if (!instance) throw std::logic_error("SlotManager is not initialized");
    return instance;
}

bool SlotCombinationManager::CheckCombination(const ICombination& landed) {
    for (int row = 0; row < RowCount(); ++row) {
        // The row has to be the caller, since Equals is not symmetric: the row is the wanted line
        // when lengths are equal.
        if (winCombinations[row].slotCombination.Equals(landed)) {
            SetWinningRow(row);
            return true;
        }
    }
    return false;
}

}  // namespace Code::Game::Gambles::SlotMachine
