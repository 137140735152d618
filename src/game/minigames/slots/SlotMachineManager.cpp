/*
 * Settles a spin as soon as its line is reported, with no pause for a second move.
 */
#include "game/minigames/slots/SlotMachineManager.h"

#include "game/minigames/slots/ReelMachine.h"
#include "game/minigames/slots/SlotCombinationManager.h"

namespace Code::Game::Gambles::SlotMachine {

using namespace Engine;

Ref<UiSlotMachine> SlotMachineManager::GetSlotMachine() const {
    return GambleInst.As<UiSlotMachine>();
}

Ref<PayTable> SlotMachineManager::Table() const {
    return SlotCombinationManager::Instance();
}

void SlotMachineManager::OnGambleCombinationDefined(ICombination& combination) {
    // The lookup comes first, so a winning row is already recorded when the state turns to Win.
    const bool won = SlotCombinationManager::Instance()->CheckCombination(combination);
    SetGambleState(won ? GambleState::Win : GambleState::Lose);
}

}  // namespace Code::Game::Gambles::SlotMachine
