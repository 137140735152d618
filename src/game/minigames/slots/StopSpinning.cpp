#include "game/minigames/slots/StopSpinning.h"

#include "game/minigames/slots/ReelMachine.h"
#include "game/minigames/slots/SlotMachineManager.h"

namespace Code::Game::Gambles::SlotMachine {

using namespace Engine;

void StopSpinning::WhenEnabled() {
    GambleManager::OnGambleStateChanged.Add(this, &StopSpinning::FollowState);
    Object().SetLocalScale(Vec3::One);
}

void StopSpinning::WhenDisabled() {
    GambleManager::OnGambleStateChanged.RemoveAll(this);
}

void StopSpinning::OnClick() {
    if (const auto machine = slotMachineManager->GetSlotMachine()) machine->StopSpinning();
}

// The button hides by its scale, because a deactivated one would not hear the next spin.
void StopSpinning::FollowState(GambleState state) {
    if (IsSettled(state)) {
        Object().SetLocalScale({});
    } else if (state == GambleState::Gambling) {
        Object().SetLocalScale(Vec3::One);
    }
}

}  // namespace Code::Game::Gambles::SlotMachine
