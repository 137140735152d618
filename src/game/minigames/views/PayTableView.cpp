/*
 * Fills two containers with copies of the row and cell objects when enabled, and empties them when
 * disabled. Rows come from the pay table that the subclass supplies, headers from the list of
 * bets. The indexes handed to the highlighters tie rows to the winning combination and cells to
 * the current bet.
 */
#include "game/minigames/views/PayTableView.h"

#include "engine/core/Containers.h"
#include "engine/math/Math.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/minigames/framework/BetManager.h"
#include "game/minigames/framework/PayTable.h"
#include "game/minigames/views/BetHighlighter.h"
#include "game/minigames/views/CombinationHighlighter.h"

namespace Code::Game::Gambles {

using namespace Engine;

void PayTableView::WhenEnabled() {
    BuildRows();
    BuildHeaders();
}

void PayTableView::WhenDisabled() {
    for (const Ref<SceneObject>& container : {winContainer, betContainer}) {
        if (!container) continue;
        // Destroys whatever the container holds, so nothing permanent may be placed in it.
        for (const auto& row : container->Children()) Destroy(row);
    }
}

void PayTableView::BuildRows() const {
    const Ref<PayTable> table = Table();
    for (int index = 0; index < table->RowCount(); ++index) {
        const Ref<SceneObject> row = Instantiate(win, winContainer);
        row->GetComponent<CombinationHighlighter>()->SetIndex(index);
        ShowCombination(index, row->FindChild("CombinationContainer"));
        AddCells(row, table->Row(index).GetPrizes());
    }
}

void PayTableView::BuildHeaders() const {
    const float rowWidth = winContainer->GetComponent<Gui::GridLayout>()->CellSize.x;
    // Prevents a division by zero below.
    if (rowWidth <= 0.0f) return;
    // A container 650 wide with cells of 300 has 2 whole columns, and so gets 2 headers.
    const int columns = Math::TruncateToInt(Gui::Rectangle::Of(winContainer)->Width() / rowWidth);
    for (int column = 0; column < columns; ++column) AddCells(Instantiate(win, betContainer), betManager->GetBets());
}

void PayTableView::AddCells(Ref<SceneObject> row, const std::vector<int>& amounts) const {
    const Ref<SceneObject> cells = row->FindChild("PrizeContainer");
    // The bets set the number of cells, so `amounts` needs at least as many entries; a shorter
    // list throws, and extra entries are ignored.
    for (int bet = 0; bet < SizeOf(betManager->GetBets()); ++bet) {
        const Ref<SceneObject> cell = Instantiate(prize, cells);
        cell->GetComponentInChildren<Gui::Label>(Inactive::Include)->Text = std::to_string(amounts.at(bet));
        cell->FindChild("Highlight")->GetComponent<BetHighlighter>()->SetIndex(bet);
    }
}

}  // namespace Code::Game::Gambles
