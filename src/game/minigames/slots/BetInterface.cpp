/*
 * Supplies the shared pay table view with the slot machine's rows and pictures.
 */
#include "game/minigames/slots/BetInterface.h"

#include "engine/ui/Image.h"
#include "game/minigames/slots/Slot.h"
#include "game/minigames/slots/SlotCombinationManager.h"

namespace Code::Game::Gambles {

using namespace Engine;

Ref<PayTable> BetInterface::Table() const {
    return combinationManager;
}

void BetInterface::ShowCombination(int rowIndex, Ref<SceneObject> container) const {
    // One image is added for each symbol of the line, in its order; a row index outside the table
    // throws.
    for (const auto& slot : combinationManager->winCombinations.at(rowIndex).GetSlotCombination().GetSlots()) {
        const Ref<SceneObject> symbol = Instantiate(combination, container);
        symbol->GetComponent<Gui::Image>()->Sprite = slot->GetComponent<Gui::Image>()->Sprite;
        // A symbol's look includes its rotation, not just its sprite.
        symbol->SetRotation(slot->Object().Rotation());
    }
}

}  // namespace Code::Game::Gambles
