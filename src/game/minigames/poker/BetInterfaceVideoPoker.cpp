/*
 * Supplies the shared pay table view with the poker table and with a label for each row, named
 * after the row's combination.
 */
#include "game/minigames/poker/BetInterfaceVideoPoker.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Label.h"
#include "game/minigames/poker/CardCombinationManager.h"

namespace Code::Game::Gambles {

using namespace Engine;

Ref<PayTable> BetInterfaceVideoPoker::Table() const {
    return combinationManager;
}

void BetInterfaceVideoPoker::ShowCombination(int rowIndex, Ref<SceneObject> container) const {
    const auto name = combinationManager->winCombinations.at(rowIndex).GetCardCombination().GetCombinationName();
    // The search includes inactive children, so a label that is switched off in the prefab still
    // gets its text.
    Instantiate(combination, container)->GetComponentInChildren<Gui::Label>(Inactive::Include)->Text = EnumName(name);
}

}  // namespace Code::Game::Gambles
