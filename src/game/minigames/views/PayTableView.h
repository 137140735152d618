#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Code::Game::Gambles {

class BetManager;
class PayTable;

/// Builds the picture of a pay table while it is enabled.
///
/// `win` has a CombinationHighlighter and the children "CombinationContainer" and "PrizeContainer". `prize` has a
/// label on or below it, and a child "Highlight" with a BetHighlighter.
class PayTableView : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> betContainer;  ///< Takes the headers, which list the bets.
    Engine::Ref<Engine::SceneObject> winContainer;  ///< Takes the rows; has a grid layout.
    Engine::Ref<Engine::SceneObject> win;
    Engine::Ref<Engine::SceneObject> prize;
    Engine::Ref<Engine::SceneObject> combination;
    Engine::Ref<BetManager> betManager;

    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    virtual Engine::Ref<PayTable> Table() const = 0;
    /// Fills `container` with copies of `combination` that show what the row asks for.
    virtual void ShowCombination(int rowIndex, Engine::Ref<Engine::SceneObject> container) const = 0;

private:
    void BuildRows() const;
    void BuildHeaders() const;
    void AddCells(Engine::Ref<Engine::SceneObject> row, const std::vector<int>& amounts) const;
};

}  // namespace Code::Game::Gambles
