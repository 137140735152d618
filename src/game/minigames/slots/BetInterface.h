#pragma once

#include "engine/Forward.h"
#include "game/minigames/views/PayTableView.h"

namespace Code::Game::Gambles::SlotMachine {
class SlotCombinationManager;
}

namespace Code::Game::Gambles {

/// The slot machine's pay table view; `combination` is an image.
class BetInterface : public PayTableView {
public:
    Engine::Ref<SlotMachine::SlotCombinationManager> combinationManager;

protected:
    Engine::Ref<PayTable> Table() const override;
    void ShowCombination(int rowIndex, Engine::Ref<Engine::SceneObject> container) const override;
};

}  // namespace Code::Game::Gambles
