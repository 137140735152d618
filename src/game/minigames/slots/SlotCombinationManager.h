#pragma once

#include <vector>

#include "game/minigames/framework/PayTable.h"
#include "game/minigames/slots/SlotCombination.h"

namespace Code::Game::Gambles::SlotMachine {

/// The slot machine's pay table.
class SlotCombinationManager : public PayTable {
public:
    struct WinCombination : PayRow {
        SlotCombination slotCombination;

        const SlotCombination& GetSlotCombination() const { return slotCombination; }
    };

    std::vector<WinCombination> winCombinations;  ///< The first match wins, so three of a kind go first.

    /// Throws before one has woken.
    static Engine::Ref<SlotCombinationManager> Instance();

    int RowCount() const override { return static_cast<int>(winCombinations.size()); }
    const PayRow& Row(int index) const override { return winCombinations.at(index); }
    /// Makes the first matching row the winning one, and tells whether there was one.
    bool CheckCombination(const ICombination& landed);

    void WhenAwake() override { instance = this; }

private:
    static inline Engine::Ref<SlotCombinationManager> instance;
};

}  // namespace Code::Game::Gambles::SlotMachine
