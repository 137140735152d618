#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace Code::Game::Gambles {

class BetManager;

/// What one row of a pay table pays.
struct PayRow {
    std::vector<int> prizes;  ///< One for each bet of the ladder.

    /// 0 for a bet that is not on the ladder.
    int GetPrize(int bet, const std::vector<int>& ladder) const;
    const std::vector<int>& GetPrizes() const { return prizes; }
};

/// Base of the pay tables: rows of prizes by bet, and the row that won last.
class PayTable : public Engine::Component {
public:
    Engine::Ref<BetManager> betManager;

    virtual int RowCount() const = 0;
    virtual const PayRow& Row(int index) const = 0;
    /// What the winning row pays for the current bet; 0 without one.
    int CurrentPrize() const;

protected:
    void SetWinningRow(int index);

    std::optional<int> currentWinnerCombination;
};

}  // namespace Code::Game::Gambles
