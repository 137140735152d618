#pragma once

#include <vector>

#include "game/minigames/framework/PayTable.h"
#include "game/minigames/poker/CardCombination.h"

namespace Code::Game::Gambles::Pocker {

/// The poker pay table.
class CardCombinationManager : public PayTable {
public:
    struct WinCombination : PayRow {
        Cards::CardCombination cardCombination;  ///< Only its name counts.

        const Cards::CardCombination& GetCardCombination() const { return cardCombination; }
    };

    std::vector<WinCombination> winCombinations;

    /// Throws before one has woken.
    static Engine::Ref<CardCombinationManager> Instance();

    int RowCount() const override { return static_cast<int>(winCombinations.size()); }
    const PayRow& Row(int index) const override { return winCombinations.at(index); }
    /// Names a sorted hand and finds its row. A named hand without a row still counts, but pays nothing.
    bool CheckCombination(Cards::CardCombination& combination);

    void WhenAwake() override { instance = this; }

private:
    void SetCurrentWinnerCombination(Cards::VideopokerCombination name);

    static inline Engine::Ref<CardCombinationManager> instance;
};

}  // namespace Code::Game::Gambles::Pocker
