#pragma once

#include "engine/Forward.h"
#include "game/minigames/views/PayTableView.h"

namespace Code::Game::Gambles::Pocker {
class CardCombinationManager;
}

namespace Code::Game::Gambles {

/// The poker pay table view; `combination` is a label.
class BetInterfaceVideoPoker : public PayTableView {
public:
    Engine::Ref<Pocker::CardCombinationManager> combinationManager;

protected:
    Engine::Ref<PayTable> Table() const override;
    void ShowCombination(int rowIndex, Engine::Ref<Engine::SceneObject> container) const override;
};

}  // namespace Code::Game::Gambles
